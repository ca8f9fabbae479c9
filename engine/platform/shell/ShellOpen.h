#pragma once

#include <string>
#include <string_view>

// Opening a web address in the user's browser: the opener program ("xdg-open") is started
// directly with the address as its one argument, never through a shell. Main thread.
namespace platform
{
// Longest address handed to the browser.
constexpr size_t kMaxBrowserAddressLength = 2048;

// True for an address the browser may be given: "https://" (the scheme in any case), a
// non-empty host, printable ASCII only (no blank, control or non-ASCII byte), at most
// kMaxBrowserAddressLength bytes. Such an address can never be read as an option of the
// opener (it cannot start with "-").
bool IsBrowserAddress(std::string_view address);

// Starts the opener with the address. False, without starting anything, for an address that
// IsBrowserAddress refuses; false when the program cannot be started. The opener's exit is
// collected in the background, so no child is left behind.
bool OpenInSystemBrowser(const std::string& address);

// The program OpenInSystemBrowser starts: looked up on PATH unless it contains a "/".
// "xdg-open" by default; tests point it at a recorder.
void SetBrowserOpener(const std::string& program);
} // namespace platform
