#pragma once
// One interest amount among the unlimited special expenses.
#include "forms/main/BezeichnungBetrag.h"

class EST99Zinsen : public BezeichnungBetragRow<EST99Zinsen> {
public:
    static constexpr const char* kClassName = "EST99Zinsen";
    using BezeichnungBetragRow::BezeichnungBetragRow;
};

class EST99ZinsenSet : public SubRecordSet<EST99Zinsen> {
public:
    using SubRecordSet::SubRecordSet;
};
