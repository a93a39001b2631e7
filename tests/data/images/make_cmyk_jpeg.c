/* Rebuilds cmyk.jpg: a 16 x 8 four-component JPEG with an Adobe marker, values stored
 * inverted (255 = no ink) as most tools write them.
 * Left half C,M,Y,K = 255,128,64,200 (RGB 200,100,50); right half 0,0,255,255 (RGB 0,0,255).
 * cc make_cmyk_jpeg.c -ljpeg -o /tmp/make_cmyk_jpeg && /tmp/make_cmyk_jpeg cmyk.jpg */
#include <jpeglib.h>
#include <stdio.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    FILE* out = fopen(argv[1], "wb");
    if (!out) return 1;
    struct jpeg_compress_struct c;
    struct jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, out);
    c.image_width = 16;
    c.image_height = 8;
    c.input_components = 4;
    c.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&c);
    jpeg_set_colorspace(&c, JCS_CMYK); /* writes the Adobe marker */
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    JSAMPLE row[16 * 4];
    for (int x = 0; x < 16; ++x) {
        JSAMPLE* p = row + x * 4;
        if (x < 8) {
            p[0] = 255;
            p[1] = 128;
            p[2] = 64;
            p[3] = 200;
        } else {
            p[0] = 0;
            p[1] = 0;
            p[2] = 255;
            p[3] = 255;
        }
    }
    JSAMPROW rows[1] = {row};
    while (c.next_scanline < c.image_height) jpeg_write_scanlines(&c, rows, 1);
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    fclose(out);
    return 0;
}
