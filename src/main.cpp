#include <cstdio>

#include "platform/app/Runtime.h"

int main(int argc, char** argv) {
    platform::RuntimeOptions options;
    options.fakeClock = true;
    platform::Runtime runtime(options, nullptr);
    runtime.advance(1000);
    std::printf("frames: %llu\n", static_cast<unsigned long long>(runtime.frameCount()));
    return 0;
}
