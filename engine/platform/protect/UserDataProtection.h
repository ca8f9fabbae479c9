#pragma once

#include <optional>
#include <string>
#include <string_view>

// Per-user protection of stored secrets (saved account names, passwords, PINs): AES-256-GCM
// under a random key kept in the file "protect.key" of the user's configuration folder
// (UserConfigFolder), readable by the user alone. A protected value is the text
// base64(version byte, 12-byte nonce, cipher text, 16-byte tag): safe in any text store.
// Main thread.
namespace platform
{
// The key file's path; empty when there is no configuration folder.
std::string UserProtectionKeyFile();

// The protected text of the bytes; nothing when the key cannot be had (the key file is made
// on first use) or the system gives no random nonce. Never logs the bytes.
std::optional<std::string> ProtectUserData(std::string_view plain);

// The bytes a protected text holds; nothing when the text is not one (not base64, another
// version, or it fails authentication: made under another key or changed). Never makes a key.
std::optional<std::string> UnprotectUserData(std::string_view text);

// Whether a stored text is meant to be a protected value, whether or not it opens here: every
// protected value is at least as long as the shortest one (longer than any login field), so a
// text of that length that does not open was changed or sealed under another key and must
// not be taken as plain text.
bool HasProtectedForm(std::string_view text);
} // namespace platform
