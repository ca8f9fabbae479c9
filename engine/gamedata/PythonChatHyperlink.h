#pragma once

#include <cstdint>
#include <string>

// Hyperlinks of chat texts. An item link "item:<vnum>:<flags>:<4 sockets>:<look vnum>[:<type>:
// <value>]..." (hex numbers, decimal attribute values) becomes the item's name in brackets,
// coloured gold when it carries attributes and beige otherwise, linked to its normalised text;
// "link:<text>" becomes a lilac text with an empty link target. Anything else, an item link of
// fewer than eight pieces or an item the item table does not know, gives "".
std::string GetLinkFromHyperlink(const std::string& text);

// A hex number read the link's way: any character other than a hex digit makes the whole value
// 0xFFFFFFFF; the digits wrap at 32 bits.
uint32_t HyperlinkHexValue(const std::string& text);
