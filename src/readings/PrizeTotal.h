#pragma once
// What the luck reading needs of the slot machine on its screen: clearing the prize total when
// the result is recorded, so that the next visit starts from nothing.
namespace zuvo {

class PrizeTotal {
  public:
    virtual ~PrizeTotal() = default;
    virtual void clearPrizeTotal() = 0;
};

}  // namespace zuvo
