// Small X11 helper for scripted checks under Xvfb: real mouse clicks and drags through XTest,
// and screenshots of a screen area as PNG.
//
//   humpenflug_xprobe click X Y
//   humpenflug_xprobe drag X1 Y1 X2 Y2 MILLISECONDS
//   humpenflug_xprobe shot X Y W H OUT.png
//   humpenflug_xprobe window NAME          prints "X Y W H" of the top-level window NAME

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
void pause (int ms) { std::this_thread::sleep_for (std::chrono::milliseconds (ms)); }

void moveTo (Display* d, int x, int y)
{
    XTestFakeMotionEvent (d, -1, x, y, CurrentTime);
    XFlush (d);
}

void button (Display* d, bool down)
{
    XTestFakeButtonEvent (d, 1, down ? True : False, CurrentTime);
    XFlush (d);
}

void putChunk (std::FILE* f, const char* type, const std::vector<unsigned char>& data)
{
    const unsigned char length[4] = { (unsigned char) (data.size() >> 24), (unsigned char) (data.size() >> 16),
                                      (unsigned char) (data.size() >> 8), (unsigned char) data.size() };
    std::fwrite (length, 1, 4, f);
    std::fwrite (type, 1, 4, f);
    std::fwrite (data.data(), 1, data.size(), f);
    auto crc = crc32 (0, reinterpret_cast<const Bytef*> (type), 4);
    crc = crc32 (crc, data.data(), (uInt) data.size());
    const unsigned char c[4] = { (unsigned char) (crc >> 24), (unsigned char) (crc >> 16), (unsigned char) (crc >> 8), (unsigned char) crc };
    std::fwrite (c, 1, 4, f);
}

bool writePng (const char* path, int w, int h, const std::vector<unsigned char>& rgbRows)
{
    std::vector<unsigned char> packed (compressBound ((uLong) rgbRows.size()));
    auto packedSize = (uLongf) packed.size();

    if (compress (packed.data(), &packedSize, rgbRows.data(), (uLong) rgbRows.size()) != Z_OK)
        return false;

    packed.resize (packedSize);

    auto* f = std::fopen (path, "wb");
    if (f == nullptr)
        return false;

    std::fwrite ("\x89PNG\r\n\x1a\n", 1, 8, f);
    const std::vector<unsigned char> header { (unsigned char) (w >> 24), (unsigned char) (w >> 16), (unsigned char) (w >> 8), (unsigned char) w,
                                              (unsigned char) (h >> 24), (unsigned char) (h >> 16), (unsigned char) (h >> 8), (unsigned char) h,
                                              8, 2, 0, 0, 0 };
    putChunk (f, "IHDR", header);
    putChunk (f, "IDAT", packed);
    putChunk (f, "IEND", {});
    return std::fclose (f) == 0;
}

bool shot (Display* d, int x, int y, int w, int h, const char* path)
{
    auto* image = XGetImage (d, DefaultRootWindow (d), x, y, (unsigned) w, (unsigned) h, AllPlanes, ZPixmap);
    if (image == nullptr)
        return false;

    std::vector<unsigned char> rows;
    rows.reserve ((size_t) h * (size_t) (w * 3 + 1));

    for (int row = 0; row < h; ++row)
    {
        rows.push_back (0);   // no filter
        for (int col = 0; col < w; ++col)
        {
            const auto p = XGetPixel (image, col, row);
            rows.push_back ((unsigned char) (p >> 16));
            rows.push_back ((unsigned char) (p >> 8));
            rows.push_back ((unsigned char) p);
        }
    }

    XDestroyImage (image);
    return writePng (path, w, h, rows);
}
// The top-level window with this name, as a window manager would see it (a child of the root).
bool printTopLevelWindow (Display* d, const char* name)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;

    if (XQueryTree (d, DefaultRootWindow (d), &root, &parent, &children, &count) == 0)
        return false;

    bool found = false;

    for (unsigned int i = count; i > 0 && ! found; --i)   // topmost first
    {
        XTextProperty windowName {};
        XWindowAttributes attributes;

        // WM_NAME may be a UTF8_STRING, which XFetchName does not hand out.
        if (XGetWMName (d, children[i - 1], &windowName) != 0 && windowName.value != nullptr)
        {
            const std::string title (reinterpret_cast<const char*> (windowName.value), windowName.nitems);

            if (title == name && XGetWindowAttributes (d, children[i - 1], &attributes) != 0
                && attributes.map_state == IsViewable && attributes.width > 100)
            {
                std::printf ("%d %d %d %d\n", attributes.x, attributes.y, attributes.width, attributes.height);
                found = true;
            }

            XFree (windowName.value);
        }
    }

    if (children != nullptr)
        XFree (children);

    return found;
}
} // namespace

int main (int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    auto* d = XOpenDisplay (nullptr);

    if (d == nullptr)
    {
        std::fprintf (stderr, "no X display\n");
        return 2;
    }

    int ok = 1;
    const auto arg = [&] (int i) { return std::atoi (argv[i]); };

    if (command == "click" && argc == 4)
    {
        moveTo (d, arg (2), arg (3));
        pause (50);
        button (d, true);
        pause (50);
        button (d, false);
        ok = 0;
    }
    else if (command == "drag" && argc == 7)
    {
        const int steps = 12;
        moveTo (d, arg (2), arg (3));
        pause (50);
        button (d, true);
        for (int i = 1; i <= steps; ++i)
        {
            pause (arg (6) / steps);
            moveTo (d, arg (2) + (arg (4) - arg (2)) * i / steps, arg (3) + (arg (5) - arg (3)) * i / steps);
        }
        button (d, false);
        ok = 0;
    }
    else if (command == "shot" && argc == 7)
    {
        ok = shot (d, arg (2), arg (3), arg (4), arg (5), argv[6]) ? 0 : 1;
    }
    else if (command == "window" && argc == 3)
    {
        ok = printTopLevelWindow (d, argv[2]) ? 0 : 1;
    }
    else
    {
        std::fprintf (stderr, "usage: humpenflug_xprobe click X Y | drag X1 Y1 X2 Y2 MS | shot X Y W H OUT.png | window NAME\n");
    }

    XSync (d, False);
    XCloseDisplay (d);
    return ok;
}
