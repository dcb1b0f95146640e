#pragma once
// One row of building-society contributions among the limited special expenses.
#include "forms/main/BezeichnungBetrag.h"

class EST99Bausparkasse : public BezeichnungBetragRow<EST99Bausparkasse> {
public:
    static constexpr const char* kClassName = "EST99Bausparkasse";
    using BezeichnungBetragRow::BezeichnungBetragRow;
};

class EST99BausparkasseSet : public SubRecordSet<EST99Bausparkasse> {
public:
    using SubRecordSet::SubRecordSet;
};
