#pragma once
// One school fee among the unlimited special expenses.
#include "forms/main/BezeichnungBetrag.h"

class EST99Schulgeld : public BezeichnungBetragRow<EST99Schulgeld> {
public:
    static constexpr const char* kClassName = "EST99Schulgeld";
    using BezeichnungBetragRow::BezeichnungBetragRow;
};

class EST99SchulgeldSet : public SubRecordSet<EST99Schulgeld> {
public:
    using SubRecordSet::SubRecordSet;
};
