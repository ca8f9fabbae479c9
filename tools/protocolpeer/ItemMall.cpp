/*
 * Answers the mall's chat commands and its check-out request from a small stock kept in m_items. A
 * password command sets m_open and lists the stock, and only while that flag is set does Answer
 * move an item into the inventory through the view's place function. Nothing refills the stock, so
 * an item checked out stays gone when the mall is reopened.
 */
#include "ItemMall.h"

#include "GameRecordsChat.h"

#include <cstdio>
#include <utility>

namespace protocolpeer
{
namespace
{
constexpr uint8_t kChatTypeCommand = 5;
constexpr uint8_t kMallOpen = 122;
constexpr uint8_t kMallItemSet = 128;
constexpr uint8_t kMallItemDel = 129;
constexpr uint8_t kMallWindow = 4;
constexpr std::size_t kCheckOutSize = 6; // header, slot, target window, target cell (2), flag
constexpr const char* kAskCommand = "/in_game_mall";
constexpr const char* kOpenCommand = "/mall_password ";
constexpr const char* kCloseCommand = "/mall_close";

} // namespace

ItemMall::ItemMall(InventoryView inventory)
    : m_inventory(std::move(inventory)), m_items{{0, records::ItemAt(kMallWindow, 0, 27004, 10)},
                                                 {1, records::ItemAt(kMallWindow, 1, 27001, 20)}}
{
}

bool ItemMall::Handles(const std::string& command)
{
    // Searching backwards from position 0 can match only there, which makes this a test for the
    // prefix.
    return command == kAskCommand || command.rfind(kOpenCommand, 0) == 0 || command == kCloseCommand;
}

std::vector<ItemMall::Record> ItemMall::AnswerCommand(const std::string& command)
{
    if (command == kAskCommand)
        return {records::Chat(kChatTypeCommand, 0, "ShowMeMallPassword")};
    if (command == kCloseCommand)
    {
        m_open = false;
        return {};
    }
    // Whatever is neither asking nor closing opens the mall, so callers must pass only commands
    // that Handles accepts.
    m_open = true;
    std::vector<Record> out{records::ByteRecord(kMallOpen, kRows)};
    for (const auto& stored : m_items)
        out.push_back(records::ItemSetNew(stored.second, kMallItemSet));
    return out;
}

std::vector<ItemMall::Record> ItemMall::Answer(const Record& request)
{
    // A record that is too short gets the same log line as a closed mall.
    if (request.size() < kCheckOutSize || !m_open)
    {
        std::fprintf(stderr, "protocolpeer: a mall check-out while the mall is closed is ignored\n");
        return {};
    }
    const auto stored = m_items.find(request[1]);
    if (stored == m_items.end())
    {
        std::fprintf(stderr, "protocolpeer: a check-out of the empty mall slot %u is ignored\n", request[1]);
        return {};
    }
    // Copied before the erase destroys the stored one. The target cell in the request is not used;
    // place chooses the cell.
    const records::Item item = stored->second;
    m_items.erase(stored);
    return {records::ByteRecord(kMallItemDel, uint8_t(item.cell)),
            records::ItemSetNew(m_inventory.place(item.vnum, item.count))};
}
} // namespace protocolpeer
