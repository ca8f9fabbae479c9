/*
 * Turns small character drawings into 32 x 32 ARGB pixel pictures for the cursors, looked up by
 * resource id. BuildCursorPicture searches the constant table for the id, sizes the caller's
 * picture, then fills it by mapping each output pixel back to one character of the drawing and
 * that character to a colour through Colour. The table is read-only and nothing is kept between
 * calls, so each call builds its picture afresh and calls may come in any order. A new cursor
 * needs only another table entry.
 */
#include "platform/window/CursorArt.h"

#include <cstring>

namespace platform
{
namespace
{
// Sets the number of rows an entry holds as well as the picture size, so raising it means
// redrawing each entry: rows left out would become null pointers, which the strlen in
// BuildCursorPicture must not be given.
constexpr int kArtSize = 16;
// Whole-number enlargement: each drawn character becomes a block of 2 x 2 pixels with hard edges.
// The hot spot is multiplied by the same factor, so the two stay aligned.
constexpr int kScale = 2;

// '#' outline (black), 'o' fill (white), 'r' accent (red), 'y' accent (yellow), anything else
// transparent. The hot spot is given in picture pixels.
struct SCursorArt
{
    int resourceId;
    // Counted from 0 at the top-left character. The speech bubble's (2, 14) is the tip of its tail
    // and becomes (4, 28) in the finished picture.
    int hotX;
    int hotY;
    const char* rows[kArtSize];
};

// The order matters only if an id appears twice, as the search stops at the first match. Ids in
// the gaps, such as 103 or 112, have no picture.
constexpr SCursorArt kCursors[] = {
    {102,
     0,
     0, // normal: arrow
     {"#...............", "##..............", "#o#.............", "#oo#............", "#ooo#...........",
      "#oooo#..........", "#ooooo#.........", "#oooooo#........", "#ooooooo#.......", "#oooooooo#......",
      "#ooooo#####.....", "#oo#oo#.........", "#o#.#oo#........", "##..#oo#........", "#....#oo#.......",
      ".....####......."}},
    {104,
     0,
     0, // attack and target: sword
     {"###.............", "#oo#............", "#ooo#...........", ".#ooo#..........", "..#ooo#.........",
      "...#ooo#........", "....#ooo#.......", ".....#ooo#......", "......#ooo#.##..", ".......#ooo##r#.",
      "........#oo#r#..", ".........##r#...", "........#rr#r#..", ".......#rr#.#r#.", "........##...#r#",
      "..............##"}},
    {105,
     7,
     7, // chair and magic: star
     {".......#........", "......#y#.......", "......#y#.......", ".....#yyy#......", "#####yyyyy#####.",
      ".#yyyyyyyyyyy#..", "..#yyyyyyyyy#...", "...#yyyyyyy#....", "...#yyyyyyy#....", "..#yyyy#yyyy#...",
      "..#yyy#.#yyy#...", ".#yy#.....#yy#..", ".#y#.......#y#..", "#.#.........#.#.", "................",
      "................"}},
    {106,
     7,
     8, // door
     {"....########....", "....#oooooo#....", "....#oooooo#....", "....#oooooo#....", "....#oooooo#....",
      "....#oooooo#....", "....#oooooo#....", "....#oooo#o#....", "....#oooo#o#....", "....#oooooo#....",
      "....#oooooo#....", "....#oooooo#....", "....#oooooo#....", "....#oooooo#....", "....#oooooo#....",
      "....########...."}},
    {107,
     7,
     7, // cannot go: barred circle
     {".....######.....", "...##rrrrrr##...", "..#rr......rr#..", ".#rrr.......r#..", ".#r.rr.......r#.",
      "#r...rr......r#.", "#r....rr.....r#.", "#r.....rr....r#.", "#r......rr...r#.", "#r.......rr..r#.",
      ".#r.......rr.r#.", ".#r........rrr#.", "..#rr......rr#..", "...##rrrrrr##...", ".....######.....",
      "................"}},
    {108,
     6,
     1, // pick: open hand
     {"......##........", ".....#oo#.##....", ".....#oo##oo#...", ".##..#oo#oo#o##.", "#oo#.#oo#oo#oo#.",
      "#oo#.#oo#oo#oo#.", ".#oo##oo#oo#oo#.", ".#ooo#oooooooo#.", "..#ooooooooooo#.", "..#ooooooooooo#.",
      "...#oooooooooo#.", "...#ooooooooo#..", "....#oooooooo#..", "....#ooooooo#...", ".....#oooooo#...",
      ".....########..."}},
    {109,
     2,
     14, // talk: speech bubble
     {"................", "..###########...", ".#ooooooooooo#..", "#ooooooooooooo#.", "#oo#######ooooo#",
      "#ooooooooooooo#.", "#oo#####ooooooo#", "#ooooooooooooo#.", "#oo#########ooo#", ".#ooooooooooo#..",
      "..###oo#######..", "....#oo#........", "...#oo#.........", "..#oo#..........", "..##............",
      "................"}},
    {110,
     7,
     7, // buy: coin
     {".....######.....", "...##yyyyyy##...", "..#yyyy##yyyy#..", ".#yyy######yyy#.", ".#yy##yy#yyyyy#.",
      "#yyy##yy#yyyyyy#", "#yyyy######yyyy#", "#yyyyyy#yy##yyy#", "#yyyyyy#yy##yyy#", ".#yy######yyyy#.",
      ".#yyyyy##yyyyy#.", "..#yyyyyyyyyy#..", "...##yyyyyy##...", ".....######.....", "................",
      "................"}},
    {111,
     7,
     7, // sell: coin with a bar
     {".....######.....", "...##yyyyyy##...", "..#yyyyyyyyyy#..", ".#yyyyyyyyyyyy#.", ".#yyyyyyyyyyyy#.",
      "#yyyyyyyyyyyyyy#", "#yy##########yy#", "#yy##########yy#", "#yyyyyyyyyyyyyy#", ".#yyyyyyyyyyyy#.",
      ".#yyyyyyyyyyyy#.", "..#yyyyyyyyyy#..", "...##yyyyyy##...", ".....######.....", "................",
      "................"}},
    {139,
     7,
     7, // camera rotate: circling arrows
     {".....######.....", "...##oooooo##...", "..#oo######oo#..", ".#o##......##o#.", ".#o#........#o#.",
      "#o#........#ooo#", "#o#.........#o#.", "#o#..........#..", "..#..........#o#", ".#o#.........#o#",
      "#ooo#........#o#", ".#o#........#o#.", ".#o##......##o#.", "..#oo######oo#..", "...##oooooo##...",
      ".....######....."}},
    {140,
     7,
     7, // horizontal size
     {"................", "................", "................", "................", "...#........#...",
      "..#o#......#o#..", ".#oo#......#oo#.", "#ooo########ooo#", "#oooooooooooooo#", "#ooo########ooo#",
      ".#oo#......#oo#.", "..#o#......#o#..", "...#........#...", "................", "................",
      "................"}},
    {141,
     7,
     7, // vertical size
     {".......#........", "......#o#.......", ".....#ooo#......", "....#ooooo#.....", "...####o####....",
      "......#o#.......", "......#o#.......", "......#o#.......", "......#o#.......", "......#o#.......",
      "...####o####....", "....#ooooo#.....", ".....#ooo#......", "......#o#.......", ".......#........",
      "................"}},
    {142,
     7,
     7, // diagonal size
     {"#######.........", "#ooooo#.........", "#oooo#..........", "#ooooo#.........", "#oo#ooo#........",
      "#o#.#ooo#.......", "##...#ooo#......", ".....#ooo#......", "......#ooo#...##", ".......#ooo#.#o#",
      "........#ooo#oo#", ".........#ooooo#", "..........#oooo#", ".........#ooooo#", ".........#######",
      "................"}},
};

// The result is 0xAARRGGBB: the drawn colours have alpha FF, while the default has alpha 0.
// Letters are case-sensitive, so an 'R' would come out transparent, not red.
uint32_t Colour(char c)
{
    switch (c)
    {
    case '#': return 0xFF000000u;
    case 'o': return 0xFFFFFFFFu;
    case 'r': return 0xFFD02020u;
    case 'y': return 0xFFF0C020u;
    default: return 0x00000000u;
    }
}
} // namespace

// The picture is written only once the id is found; with an unknown id it keeps whatever the
// caller had in it.
bool BuildCursorPicture(int resourceId, SCursorPicture& picture)
{
    for (const SCursorArt& art : kCursors)
    {
        if (art.resourceId != resourceId)
            continue;
        picture.width = kArtSize * kScale;
        picture.height = kArtSize * kScale;
        picture.hotX = art.hotX * kScale;
        picture.hotY = art.hotY * kScale;
        // Replaces the whole content, so a picture used before can be passed again. The size
        // becomes 32 x 32 = 1024 pixels, which the loops below index without further checks.
        picture.argb.assign(size_t(picture.width) * size_t(picture.height), 0);
        for (int y = 0; y < picture.height; ++y)
        {
            // Integer division makes two neighbouring output lines share a drawn row: y = 4 and y
            // = 5 both read row 2, and the last line, 31, reads row 15.
            const char* row = art.rows[y / kScale];
            for (int x = 0; x < picture.width; ++x)
            {
                const std::size_t column = std::size_t(x / kScale);
                // The length check lets a row be shorter than 16 characters: the missing
                // right-hand part counts as transparent instead of being read past the string's
                // end. Characters beyond the sixteenth are ignored.
                const char c = column < std::strlen(row) ? row[column] : '.';
                // Pixels lie row by row without padding. For cursor 102, x = 3 and y = 4 read
                // column 1 of row 2, an 'o', so white goes to index 4 x 32 + 3 = 131.
                picture.argb[size_t(y) * size_t(picture.width) + size_t(x)] = Colour(c);
            }
        }
        return true;
    }
    return false;
}
} // namespace platform
