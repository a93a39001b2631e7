# Writes each fenced block of a Markdown file to PREFIX.N.LANG (N counts from 1, in
# document order); blocks without a language are passed over.
# usage: awk -v prefix=DIR/name -f split_blocks.awk FILE.md
/^```/ {
    if (!inside) {
        inside = 1
        lang = substr($0, 4)
        sub(/[ \t]+$/, "", lang)
        file = ""
        if (lang != "") {
            n++
            file = prefix "." n "." lang
            printf "" > file
        }
    } else {
        inside = 0
        if (file != "") close(file)
    }
    next
}
inside && file != "" { print >> file }
