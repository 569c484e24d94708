// SPDX-License-Identifier: MIT
#include "qt/display_check.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#ifdef ZINDLE_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace zindle::qt {

namespace {

// An unset variable and one set to an empty value both come back as an empty string, and every
// caller here treats them alike.
std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The platforms QT_QPA_PLATFORM names ("wayland;xcb"), without their options.
std::vector<std::string> platformsAsked()
{
    std::vector<std::string> platforms;
    const std::string asked = variable("QT_QPA_PLATFORM");
    // Splits on ';' and keeps each entry's part before any ':'. "wayland;xcb:opt" gives "wayland"
    // and "xcb", and empty entries such as the middle of ";;" are skipped. Where no ';' is left,
    // find returns npos and std::min clamps the end to the string's size.
    for (std::size_t start = 0; start < asked.size();) {
        const std::size_t end = std::min(asked.find(';', start), asked.size());
        const std::string entry = asked.substr(start, end - start);
        if (!entry.empty())
            platforms.push_back(entry.substr(0, entry.find(':')));
        start = end + 1;
    }
    return platforms;
}

bool xAnswers(const std::string& display)
{
#ifdef ZINDLE_HAVE_XCB
    // xcb_connect hands back a connection object even when it fails, so the error is read from it
    // and the object is still disconnected.
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return answers;
#else
    // Without xcb, a non-empty DISPLAY is taken as answering.
    return !display.empty();
#endif
}

bool waylandAnswers(const std::string& name)
{
    // A relative name is looked for under XDG_RUNTIME_DIR: "wayland-0" becomes
    // "$XDG_RUNTIME_DIR/wayland-0".
    const std::string path = name.starts_with('/') ? name : variable("XDG_RUNTIME_DIR") + "/" + name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path and its terminating NUL must fit in sun_path. A path exactly as long as sun_path
    // has no room left for the NUL.
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // A successful connect means a compositor listens there. The socket is closed at once either
    // way.
    const bool answers = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        close(fd);
    return answers;
}

}  // namespace

std::string missingDisplay()
{
    const std::vector<std::string> platforms = platformsAsked();
    // With QT_QPA_PLATFORM unset or empty, both X11 and Wayland are candidates. Any other named
    // platform, such as "offscreen", returns at once with no check.
    bool x11 = platforms.empty(), wayland = platforms.empty();
    for (const std::string& p : platforms) {
        if (p == "xcb")
            x11 = true;
        else if (std::string_view(p).starts_with("wayland"))
            wayland = true;
        else
            return {};
    }
    const std::string display = variable("DISPLAY");
    std::string waylandDisplay = variable("WAYLAND_DISPLAY");
    // The "wayland-0" fallback applies only when platforms were named. With none named, Wayland
    // counts only where WAYLAND_DISPLAY is set.
    if (waylandDisplay.empty() && !platforms.empty())
        waylandDisplay = "wayland-0";   // where the toolkit looks when told to use Wayland
    x11 = x11 && !display.empty();
    wayland = wayland && !waylandDisplay.empty();
    if (!x11 && !wayland)
        return "needs a graphical desktop, X11 or Wayland, and found none (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    // One answering display is enough. Where neither answers, the message names each candidate
    // tried, joined by " or ".
    if ((x11 && xAnswers(display)) || (wayland && waylandAnswers(waylandDisplay)))
        return {};
    std::string refused;
    if (x11)
        refused = "the X display \"" + display + "\"";
    if (wayland)
        refused += (refused.empty() ? "" : " or ") + std::string("the Wayland display \"") + waylandDisplay + "\"";
    return "cannot connect to " + refused;
}

}  // namespace zindle::qt
