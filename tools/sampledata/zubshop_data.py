"""The offline shops' part of the sample data set: the locale texts of the search, guest and
auction boards (with the "{}" placeholders those boards fill) and placeholder pictures in the
sizes the boards lay themselves out by."""
import sample_images

# Key, text, type as in locale_texts; an entry here replaces one of the same key there.
LOCALE_GAME = [
    ('ZUBSHOP_AUCTION_GUEST_NAME_FORMAT', "{}'s auction", ''),
    ('ZUBSHOP_PRO_SHOP_GUEST_BUY_ALL_ITEMS_QUESTION', 'Buy every {} for {} each?', ''),
    ('ZUBSHOP_SEARCH_SHOP_HISTORY_WHAT_FORMAT', '{} ({} found)', ''),
    ('ZUBSHOP_SHOP_GUEST_BUY_ITEM_QUESTION', 'Buy {} for {}?', ''),
    ('ZUBSHOP_SHOP_GUEST_OFFER_MUST_BE_HIGHER_THAN_PCT_OF_PRICE', 'An offer must be at least {}% of the price.', ''),
    ('ZUBSHOP_SHOP_NAME_FORMAT', '{}', ''),
    ('ZUBSHOP_ULTIMATE_PRICE_AVERAGE_EMOJI', 'Average {}', ''),
    ('ZUBSHOP_SEARCH_SHOP_ALCHEMY_GRADE_HEADER', 'Alchemy grade', ''),
    ('ZUBSHOP_SEARCH_SHOP_AUCTION_LIST_BUTTON_TEXT', 'Auctions', ''),
    ('ZUBSHOP_SEARCH_SHOP_BOARD_TITLE', 'Search the shops', ''),
    ('ZUBSHOP_SEARCH_SHOP_BUY_BUTTON_TEXT', 'Buy', ''),
    ('ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_NORMAL', 'Normal', ''),
    ('ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_BRILLIANT', 'Brilliant', ''),
    ('ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_RARE', 'Rare', ''),
    ('ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_ANCIENT', 'Ancient', ''),
    ('ZUBSHOP_SEARCH_SHOP_DRAGON_SOUL_GRADE_LEGENDARY', 'Legendary', ''),
    ('ZUBSHOP_SEARCH_SHOP_HISTORY_BUTTON_TEXT', 'History', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_LEVEL_MAX_HEADER', 'Level to', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_LEVEL_MIN_HEADER', 'Level from', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_NAME_AUCTION', '(auction)', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MAX_HEADER', 'Price to', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_PRICE_MIN_HEADER', 'Price from', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_HEADER', 'Kind', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_HEADER', 'Type', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_WEAPON', 'Weapon', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_ARMOR', 'Armour', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_JEWEL', 'Jewellery', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_COSTUME', 'Costume', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_YUZUK', 'Ring', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_PET', 'Pet', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_MOUNT', 'Mount', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_BOOK', 'Book', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_STONE', 'Stone', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_MINERALS', 'Minerals', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_TYPE_FISH', 'Fish', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_SWORD', 'Sword', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_TWOHANDED', 'Two-handed', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_BLADE', 'Blade', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_DAGGER', 'Dagger', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_BOW', 'Bow', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_BELL', 'Bell', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_FAN', 'Fan', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_WEAPON_CLAW', 'Claw', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_WARRIOR', 'Warrior', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_SURA', 'Sura', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_ASSASSIN', 'Assassin', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_SHAMAN', 'Shaman', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_ARMOR_WOLFMAN', 'Wolfman', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_HELM', 'Helmet', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_SHIELD', 'Shield', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_EAR', 'Earrings', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_NECK', 'Necklace', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_WRIST', 'Bracelet', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_SHOES', 'Shoes', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_JEWEL_BELT', 'Belt', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_COSTUME_BODY', 'Body costume', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_COSTUME_WEAPON', 'Weapon costume', ''),
    ('ZUBSHOP_SEARCH_SHOP_ITEM_SUBTYPE_COSTUME_HAIR', 'Hair style', ''),
    ('ZUBSHOP_SEARCH_SHOP_NO_FILTER_USED', 'Choose at least one filter.', ''),
    ('ZUBSHOP_SEARCH_SHOP_OPEN_AUCTION_BUTTON_TEXT', 'Open auction', ''),
    ('ZUBSHOP_SEARCH_SHOP_OPEN_SHOP_BUTTON_TEXT', 'Open shop', ''),
    ('ZUBSHOP_SEARCH_SHOP_RESET_FILTER_BUTTON_TEXT', 'Clear the filters', ''),
    ('ZUBSHOP_SEARCH_SHOP_SASH_ABSORB_HEADER', 'Sash absorption', ''),
    ('ZUBSHOP_SEARCH_SHOP_SASH_GRADE_VALUE1', 'Grade 1', ''),
    ('ZUBSHOP_SEARCH_SHOP_SASH_GRADE_VALUE2', 'Grade 2', ''),
    ('ZUBSHOP_SEARCH_SHOP_SASH_GRADE_VALUE3', 'Grade 3', ''),
    ('ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NEW', 'Any kind', ''),
    ('ZUBSHOP_SEARCH_SHOP_SELECT_AN_ELEMENT_NO', 'No kinds', ''),
    ('ZUBSHOP_SEARCH_SHOP_SUBTYPE_PASSIVE_SKILL_GUIDE', 'Passive skill guide', ''),
    ('ZUBSHOP_SEARCH_SHOP_SUBTYPE_PLUS4', 'Stones +4', ''),
    ('ZUBSHOP_ULTIMATE_SORT_BY_PRICE_CHECKBOX', 'Sort by price', ''),
    ('ZUBSHOP_ULTIMATE_SORT_BY_PRICE_PREMIUM_FEATURE', 'Sorting by price needs the premium search.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_SELLER_SOLD_ITEM', 'You sold {} for {}.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_SELLER_NEW_OFFER_ON_ITEM', 'A new offer for your {}.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_SELLER_SHOP_EXPIRED', 'Your shop has closed.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_SELLER_ITEM_EXPIRED', 'Your {} was not sold in time.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_NEW_OFFER', 'A new bid on your {}.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_EXPIRED', 'Your auction of {} has ended.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_SELLER_AUCTION_SOLD', 'Your {} went to {} for {}.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_SELLER_OFFER_CANCELLED', 'An offer for your {} was withdrawn.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_DENIED', 'Your offer of {} for {} was refused.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_ACCEPTED', 'Your offer of {} for {} was accepted.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_BUYER_OFFER_EXPIRED', 'Your offer of {} for {} ran out.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_BUY', 'You won {} for {}.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_RAISE', '{} bid more for {}.', ''),
    ('ZUBSHOP_PRO_NOTIFICATION_BUYER_AUCTION_LOST', '{} won {} for {}.', ''),
    ('ZUBSHOP_BUSINESS_AUCTION_OPEN_BUTTON_TEXT', 'Your auction', ''),
    ('ZUBSHOP_BUSINESS_CANCEL_SHOP_BUTTON_TEXT', 'Close the shop', ''),
    ('ZUBSHOP_BUSINESS_CANCEL_SHOP_QUESTION', 'Close your shop for good?', ''),
    ('ZUBSHOP_BUSINESS_DURATION_INCREASE_BUTTON_TEXT', 'Open or renew the shop', ''),
    ('ZUBSHOP_BUSINESS_INCREASE_DURATION_NO_MONEY', 'You do not have enough money to open the shop.', ''),
    ('ZUBSHOP_BUSINESS_INCREASE_DURATION_QUESTION', 'Open or renew the shop for {}?', ''),
    ('ZUBSHOP_BUSINESS_PRIVATE_OFFER_OPEN_BUTTON_TEXT', 'Offers', ''),
    ('ZUBSHOP_BUSINESS_SAFEBOX_OPEN_BUTTON_TEXT', 'Shop safebox', ''),
    ('ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_BUTTON_TEXT', 'Move the shop here', ''),
    ('ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_NO_MONEY', 'You do not have enough money to move the shop.', ''),
    ('ZUBSHOP_PRO_BUSINESS_MOVE_SHOP_QUESTION', 'Move the shop here for {}?', ''),
    ('ZUBSHOP_PRO_BUSINESS_NOTIFICATION_OPEN_BUTTON_TEXT', 'Notifications', ''),
    ('ZUBSHOP_PRO_BUSINESS_REMOVE_ALL_SIMILAR_ITEMS_QUESTION', 'Take every {} out of the shop?', ''),
    ('ZUBSHOP_ULTIMATE_SHOP_SKIN_NAME', 'Decoration {}', ''),
]

_FRAME = 0xFFC0A070
_FILL = 0xFF3A2A1A


def _framed(width, height):
    return sample_images.png(width, height, _FILL) if width < 3 or height < 3 else _framed_png(width, height)


def _framed_png(width, height):
    import struct
    import zlib

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    def pixel(argb):
        return bytes(((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, (argb >> 24) & 0xFF))
    rows = []
    for y in range(height):
        row = b"\0"
        for x in range(width):
            edge = x in (0, width - 1) or y in (0, height - 1)
            row += pixel(_FRAME if edge else _FILL)
        rows.append(row)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows))) +
            chunk(b"IEND", b""))


# Picture name and size; buttons get their default and hover states.
_SEARCH = "zubshop/lite/search_shop/"
_PICTURES = {
    "zubshop/lite/mark.png": (12, 12),
    "zubshop/pro/notification/notification_box.png": (462, 24),
    "zubshop/lite/list_box.png": (64, 64),
    "zubshop/bg.png": (231, 217),
    "zubshop/lite/auction/offer_box.png": (340, 26),
    "zubshop/lite/auction/info_box.png": (501, 200),
    "zubshop/lite/business/slot_box.png": (492, 334),
    "zubshop/new/duration.png": (150, 22),
    "zubshop/new/number_d.png": (40, 22),
    "zubshop/new/number_n.png": (40, 22),
    "zubshop/new/number_h.png": (40, 22),
    "zubshop/ultimate/lock_slot.png": (32, 32),
    "zubshop/ultimate/decoration_box.png": (120, 22),
    "zubshop/lite/test.png": (468, 180),
    "zubshop/new/expired.png": (18, 22),
    "zubshop/ultimate/sort_checkbox/base.png": (16, 16),
    "zubshop/ultimate/sort_checkbox/checked.png": (16, 16),
    "zubshop/lite/history_search/box.png": (462, 24),
    "zubshop/lite/safebox/slot_box.png": (302, 366),
    "zubshop/lite/safebox/money_box.png": (301, 26),
    "zubshop/lite/offer_list/incoming_offer.png": (340, 112),
    "zubshop/lite/offer_list/outcoming_offer.png": (340, 112),
    "zubshop/lite/common/board/center.png": (32, 32),
    "zubshop/lite/common/board/left.png": (16, 32),
    "zubshop/lite/common/board/right.png": (16, 32),
    "zubshop/lite/common/board/bottom.png": (32, 16),
    "zubshop/lite/common/board/lb_corner.png": (16, 16),
    "zubshop/lite/common/board/rb_corner.png": (16, 16),
    "zubshop/lite/common/board/titlebar/left.png": (16, 30),
    "zubshop/lite/common/board/titlebar/right.png": (16, 30),
    "zubshop/lite/common/board/titlebar/center.png": (32, 30),
    _SEARCH + "result_item_box.png": (340, 112),
    _SEARCH + "result_item_auction_box.png": (340, 112),
    _SEARCH + "input_name.png": (154, 26),
    _SEARCH + "filter_box.png": (200, 60),
    _SEARCH + "filter_box_2.png": (200, 121),
    _SEARCH + "input_box.png": (130, 22),
    _SEARCH + "attribute_value_box.png": (46, 20),
    _SEARCH + "result_box.png": (362, 469),
}
_BUTTONS = {
    "zubshop/lite/common/board/titlebar/close/": (16, 16),
    "zubshop/lite/auction/raise_button/": (120, 25),
    "zubshop/lite/auction/cancel_button/": (120, 25),
    "zubshop/lite/safebox/buttons/claim_money/": (100, 25),
    "zubshop/lite/safebox/buttons/claim_items/": (100, 25),
    "zubshop/lite/history_search/info_button/": (22, 22),
    "zubshop/ultimate/seller_message/": (16, 16),
    "zubshop/ultimate/skin_select_button/": (150, 24),
    _SEARCH + "mini_search_button/": (22, 22),
    _SEARCH + "reset_filter_button/": (22, 22),
    _SEARCH + "buy_button/": (70, 22),
    _SEARCH + "offer_button/": (70, 22),
    _SEARCH + "combo_box_element/": (110, 15),
    _SEARCH + "attribute_element/": (130, 15),
    _SEARCH + "attribute_element/new/": (154, 15),
    _SEARCH + "attribute_select_button/": (140, 20),
    _SEARCH + "combo_box_button/": (110, 20),
    _SEARCH + "auction_list_button/": (98, 30),
    _SEARCH + "history_button/": (98, 30),
}
# The owner board's side and title buttons: normal, pressed and hover states.
_STATE_BUTTONS = {"pazar_kur": (22, 22), "kapat": (40, 22), "map": (40, 22), "depo": (45, 50), "teklif": (45, 50),
                  "arttirma": (45, 50), "bildirim": (45, 50)}

# The brown scroll bar's pieces: its track and its middle bar, 10 pixels wide.
_SCROLLBAR = {"scroll_top.tga": 4, "scroll_bottom.tga": 4, "scroll_mid.tga": 8, "scrollbar_top.tga": 4,
              "scrollbar_scale.tga": 1, "scrollbar_bottom.tga": 4, "scrollbar_mid.tga": 6}


def pictures():
    files = {name: _framed(*size) for name, size in _PICTURES.items()}
    for folder, size in _BUTTONS.items():
        files[folder + "default.png"] = _framed(*size)
        files[folder + "hover.png"] = sample_images.png(size[0], size[1], _FRAME)
    for number in range(1, 8):
        files["zubshop/ultimate/decoration/%d.png" % number] = sample_images.png(
            180, 180, 0xFF000000 | (0x202020 * number)
        )
    for stem, size in _STATE_BUTTONS.items():
        for state in ("n", "d"):
            files["zubshop/new/%s_%s.png" % (stem, state)] = _framed(*size)
        # The offers button's hover picture is named "tekli_h" in the interface data.
        files["zubshop/new/%s_h.png" % ("tekli" if stem == "teklif" else stem)] = sample_images.png(
            size[0], size[1], _FRAME
        )
    for name, height in _SCROLLBAR.items():
        files["scrollbar_ex/" + name] = sample_images.tga(10, height, _FRAME)
    files["zubshop/lite/offer.tga"] = sample_images.tga(14, 14, 0xFFC03030)
    files.update(sample_images.sub_sprite("d:/quor vuva/ui/public/Slot_Base.sub", 32, 32, 0xFF202020))
    return files
