#pragma once
// A repeating timer on the platform clock that carries one free value.

#include "platform/core/Value.h"
#include "platform/time/Timer.h"

namespace sdk::managers {
class MgrContainer;
}

namespace sdk::utils::timers {

class TimerTrans : public platform::Timer {
public:
    /// repeatCount 0 repeats forever.
    explicit TimerTrans(double delay, unsigned repeatCount = 0, platform::Value data = {});

    const platform::Value& data() const { return timerData_; }
    void setData(platform::Value data) { timerData_ = std::move(data); }

protected:
    managers::MgrContainer* mgrContainer_;

private:
    platform::Value timerData_;
};

}  // namespace sdk::utils::timers
