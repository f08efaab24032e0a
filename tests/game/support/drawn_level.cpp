/*
 * Turns a level drawn as rows of tokens into the two JSON texts of a level, its record and its
 * goals. Files starts from default values and adds one field for each drawn board, BoardOf builds
 * the layout and legend of a field, and CellOf translates a single token. The drawing's own
 * members are merged in last, so they win over the defaults.
 */
#include "game/support/drawn_level.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/board_text.h"

namespace qb {
namespace {

using nlohmann::json;

json Record(const std::string& members) {
    // The braces are added here, so an empty string gives an empty object. Malformed members
    // throw.
    return json::parse("{" + members + "}");
}

json CellOf(const std::string& piece) {
    static const std::map<std::string, std::string> kFixed{
        {"?", ""},
        {".", ""},
        {"#", R"("block": "NONE")"},
        {"X", R"("blocks": ["EmptySquare", "SolidBlock"])"},
        {"*", R"("item": { "ItemType": "MULTICOLOR" })"},
        {"@", R"("item": { "ItemType": "SPIRAL" })"},
        {"I", R"("item": { "ItemType": "INGREDIENT", "Item": "Items/Ingredient1" })"},
    };
    static const std::map<std::string, std::string> kKinds{
        {"", "NONE"},     {"-", "HORIZONTAL_STRIPED"}, {"|", "VERTICAL_STRIPED"},
        {"+", "PACKAGE"}, {"^", "MARMALADE"},          {"!", "TimeBomb"},
    };
    if (const auto fixed = kFixed.find(piece); fixed != kFixed.end()) return Record(fixed->second);
    // The colour is the letter's position in kColorLetters and the rest of the token is the kind:
    // the third letter followed by + gives colour 2 and PACKAGE. An unknown kind throws as well.
    const size_t color = playtest::kColorLetters.find(piece.at(0));
    if (color == std::string_view::npos) throw std::invalid_argument("unknown token " + piece);
    return {{"item", {{"ItemType", kKinds.at(piece.substr(1))}, {"Color", color}}}};
}

json BoardOf(const DrawnLevel& drawn, const Rows& rows) {
    const json extras = Record(drawn.legend);
    json board = Record(R"("cell": { "block": "EmptySquare", "direction": [0, -1] })");
    for (const std::string& row : rows) {
        // Compared by address, so a later row with the same text is not taken for the first.
        const bool entry = drawn.refill && &row == &rows.front();
        std::string line;
        std::istringstream tokens(row);
        for (std::string token; tokens >> token;) {
            const size_t colon = token.find(':');
            json cell = CellOf(token.substr(0, colon));
            if (entry && token != "#") cell["enterSquare"] = true;
            // What follows the colon names an entry of the drawing's legend, whose members replace
            // those of the cell. An unknown name throws.
            if (colon != std::string::npos) cell.merge_patch(extras.at(token.substr(colon + 1)));
            // The board has one legend for all rows, so an entry cell needs a key of its own. A
            // dot in the first row becomes .' and leaves the plain dot of lower rows without
            // enterSquare.
            if (entry) token += "'";
            board["legend"][token] = cell;
            line += token + " ";
        }
        board["layout"].push_back(line);
    }
    board.merge_patch(Record(drawn.board));
    return board;
}

}  // namespace

playtest::LevelFiles DrawnLevel::Files() const {
    json record = Record(R"("limit": 20, "colorLimit": 6, "star1": 1000, "star2": 2000, "star3": 3000,
                            "target": "CollectItems")");
    record["fields"].push_back(BoardOf(*this, rows));
    if (!secondBoard.empty()) record["fields"].push_back(BoardOf(*this, secondBoard));
    // A merge patch replaces arrays as a whole, so a level that brings its own fields loses the
    // drawn ones.
    record.merge_patch(Record(level));
    return {record.dump(), "{ \"targets\": [" + goals + "] }"};
}

}  // namespace qb
