# Turns each ```cpp block of a Markdown file into a unit test: its #include lines go
# first, the rest is the body of TEST(DocsExamples, NAME_N).
# usage: awk -v name=packages -v out=OUT.cpp -f cpp_examples.awk FILE.md
/^```cpp[ \t]*$/ { inside = 1; n++; body[n] = ""; next }
/^```/ && inside { inside = 0; next }
inside {
    if ($0 ~ /^#include/) includes = includes $0 "\n"
    else body[n] = body[n] "    " $0 "\n"
}
END {
    print "// Made from the C++ examples of docs/" name ".md at build time; edit the document, not this file." > out
    print "#include <gtest/gtest.h>" > out
    printf "%s", includes > out
    print "#pragma GCC diagnostic ignored \"-Wunused-variable\"" > out
    for (i = 1; i <= n; ++i) printf "\nTEST(DocsExamples, %s_%d) {\n%s}\n", name, i, body[i] > out
}
