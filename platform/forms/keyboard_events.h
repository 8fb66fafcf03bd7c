// keybd_event: synthesised key events, as the system's function of that name
// takes them.
//
// The platform acts on the keys it gives a meaning of its own: it tracks
// whether Alt (VK_MENU, VK_LMENU or VK_RMENU) is held, and when Print Screen
// (VK_SNAPSHOT) goes down it puts a picture on the clipboard as a bitmap —
// with Alt held, the active top-level window (else the modal window, else the
// top-level window created last; each only while it is visible), without Alt
// the whole primary screen. Where a window manager frames the windows (an X
// server), the window's picture is the screen's pixels of its frame
// geometry, caption and border included; on the offscreen platform, which
// draws no frame, it is the client area as the program paints it. When there
// is nothing to take a picture
// of, the clipboard is left as it was. Print Screen going up does nothing, so
// releasing Alt before Print Screen (as the copy commands do) still takes the
// window. The scan code and the extra information are not read, and the
// events are not delivered to any window.
#pragma once

#include <cstdint>

using BYTE = uint8_t;
using DWORD = uint32_t;
using ULONG_PTR = uintptr_t;

constexpr BYTE VK_MENU = 0x12;
constexpr BYTE VK_SNAPSHOT = 0x2C;
constexpr BYTE VK_LMENU = 0xA4;
constexpr BYTE VK_RMENU = 0xA5;

constexpr DWORD KEYEVENTF_EXTENDEDKEY = 0x1;
constexpr DWORD KEYEVENTF_KEYUP = 0x2;

void keybd_event(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extra);
