#!/usr/bin/env python3
# Rebuilds the zip fixtures of the archive and document tests.
import zipfile, os
here = os.path.dirname(os.path.abspath(__file__))
help_text = "<help>" + "<page text=\"archive\"/>" * 200 + "</help>"
with zipfile.ZipFile(os.path.join(here, "game.zip"), "w") as z:
    z.writestr("basegame/", "")
    z.writestr(zipfile.ZipInfo("basegame/xml/help.xml"), help_text, compress_type=zipfile.ZIP_DEFLATED)
    z.writestr(zipfile.ZipInfo("res/basegame/xml/help.xml"), "<help prefixed=\"true\"/>", compress_type=zipfile.ZIP_DEFLATED)
    z.writestr(zipfile.ZipInfo("Basegame/XML/Case.xml"), "<case/>", compress_type=zipfile.ZIP_DEFLATED)
    z.writestr(zipfile.ZipInfo("basegame/xml/strings/FR/stringsSE.xml"), "<strings lang=\"fr\">\u00e9t\u00e9</strings>", compress_type=zipfile.ZIP_DEFLATED)
    z.writestr(zipfile.ZipInfo("stored.txt"), "plain bytes", compress_type=zipfile.ZIP_STORED)
    z.writestr(zipfile.ZipInfo("bad.xml"), "<unclosed", compress_type=zipfile.ZIP_DEFLATED)
# The same archive with one byte of the deflated help document changed: its CRC check fails.
data = bytearray(open(os.path.join(here, "game.zip"), "rb").read())
name = b"basegame/xml/help.xml"
at = data.index(name) + len(name) + 10  # inside the first entry's compressed bytes
data[at] ^= 0xFF
open(os.path.join(here, "damaged.zip"), "wb").write(bytes(data))
# streamed.zip is not made here: it is what `cmake -E tar cf streamed.zip --format=zip basegame/xml/help.xml`
# writes for a help.xml of "<help>", fifty <page text="streamed"/> and "</help>" (entry sizes in a data
# descriptor, extra fields that differ between the local header and the directory).
