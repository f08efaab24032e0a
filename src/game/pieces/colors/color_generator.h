#pragma once

namespace qb {

class Square;

class IColorGenerator {
public:
    virtual ~IColorGenerator() = default;

    // The colour of a new piece on that cell.
    virtual int GenColor(const Square& square) = 0;
};

// Draws from the level's colours, avoiding those that the cell's neighbours already show twice.
class ColorGenerator : public IColorGenerator {
public:
    int GenColor(const Square& square) override;
};

}  // namespace qb
