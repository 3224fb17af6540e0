// A pointer for the Wayland smoke test (scripts/wayland-smoke-test.sh): a
// headless compositor has no mouse, so this program adds one to its seat
// through the wlroots virtual-pointer protocol and moves and presses it as
// told on standard input, one command a line:
//   move X Y     the pointer to (X, Y) of the output layout
//   press        the left button down
//   release      the left button up
// Each command has reached the compositor when its line "ok" is printed.
//
// Usage: soratopi_virtual_pointer LAYOUT_WIDTH LAYOUT_HEIGHT
// Debian ships no generated binding of the protocol, so its two interfaces
// are described here, as wayland-scanner would describe them.
#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

constexpr std::uint32_t kLeftButton = 0x110;  // BTN_LEFT of linux/input-event-codes.h
constexpr std::uint32_t kPressed = 1;
constexpr std::uint32_t kReleased = 0;

// Request numbers of zwlr_virtual_pointer_v1.
enum Request : std::uint32_t { kMotionAbsolute = 1, kButton = 2, kFrame = 4, kDestroy = 8 };

const wl_interface* kNoTypes[5] = {};
const wl_message kPointerRequests[] = {
    {"motion", "uff", kNoTypes},         {"motion_absolute", "uuuuu", kNoTypes},
    {"button", "uuu", kNoTypes},         {"axis", "uuf", kNoTypes},
    {"frame", "", kNoTypes},             {"axis_source", "u", kNoTypes},
    {"axis_stop", "uu", kNoTypes},       {"axis_discrete", "uufi", kNoTypes},
    {"destroy", "", kNoTypes},
};
const wl_interface kPointerInterface = {"zwlr_virtual_pointer_v1", 1, 9, kPointerRequests, 0, nullptr};

const wl_interface* kCreateTypes[] = {&wl_seat_interface, &kPointerInterface};
const wl_message kManagerRequests[] = {{"create_virtual_pointer", "?on", kCreateTypes}, {"destroy", "", kNoTypes}};
const wl_interface kManagerInterface = {"zwlr_virtual_pointer_manager_v1", 1, 2, kManagerRequests, 0, nullptr};

struct Globals {
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

void Announce(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals.seat) {
        globals.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, kManagerInterface.name) == 0) {
        globals.manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kManagerInterface, 1));
    }
}
void Withdraw(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener = {Announce, Withdraw};

std::uint32_t Now()
{
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Carries out one command line; false if it is not one.
bool Obey(wl_proxy* pointer, const std::string& line, std::uint32_t width, std::uint32_t height)
{
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "move") {
        std::uint32_t x = 0, y = 0;
        if (!(words >> x >> y)) return false;
        wl_proxy_marshal(pointer, kMotionAbsolute, Now(), x, y, width, height);
    } else if (command == "press" || command == "release") {
        wl_proxy_marshal(pointer, kButton, Now(), kLeftButton, command == "press" ? kPressed : kReleased);
    } else {
        return false;
    }
    wl_proxy_marshal(pointer, kFrame);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: soratopi_virtual_pointer LAYOUT_WIDTH LAYOUT_HEIGHT\n", stderr);
        return 2;
    }
    const auto width = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const auto height = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fputs("soratopi_virtual_pointer: no Wayland display\n", stderr);
        return 1;
    }
    Globals globals;
    wl_registry_add_listener(wl_display_get_registry(display), &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager) {
        std::fputs("soratopi_virtual_pointer: the compositor offers no virtual pointer\n", stderr);
        return 1;
    }
    wl_proxy* pointer = wl_proxy_marshal_constructor(globals.manager, 0, &kPointerInterface, globals.seat, nullptr);
    wl_display_roundtrip(display);
    std::cout << "ok" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
        if (!Obey(pointer, line, width, height)) {
            std::cerr << "soratopi_virtual_pointer: not a command: " << line << '\n';
            return 2;
        }
        if (wl_display_roundtrip(display) < 0) return 1;
        std::cout << "ok" << std::endl;
    }
    wl_proxy_marshal(pointer, kDestroy);
    wl_proxy_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
