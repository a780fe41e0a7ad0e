// The report viewer's PDF writer deflates every page stream at zlib's default level. A trial
// report of a few thousand sheets then spends a third of its time compressing; the fastest
// level does the same work in a quarter of the time for files about a fifth larger.
//
// Qt offers no choice of level, so the program supplies zlib's deflateInit_ itself: the
// dynamic linker binds Qt's call to this one (a definition in the executable comes first),
// which does what zlib's own does, with the default level taken as the fastest. An explicit
// level passes through unchanged. Where Qt carries a zlib of its own, this is never called
// and PDFs are written as before.
#include <zlib.h>

extern "C" int deflateInit_(z_streamp strm, int level, const char* version, int streamSize) {
    if (level == Z_DEFAULT_COMPRESSION) level = Z_BEST_SPEED;
    return deflateInit2_(strm, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version, streamSize);
}
