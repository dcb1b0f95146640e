#pragma once
// One leased parcel of Anlage L: rent, cadastral designation, lessee and nine areas held by
// value. The areas lie on sub-records against their names: m_FlaecheN on 9 - N.
#include "forms/agriculture/EST99LNutzung.h"

class EST99LFlaechenAngaben : public ContractMap<EST99LFlaechenAngaben, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LFlaechenAngaben";

    explicit EST99LFlaechenAngaben(PtBase* db);
    explicit EST99LFlaechenAngaben(StFormularDimension* record);
    ~EST99LFlaechenAngaben() override;

    int ExchangeData(StDataExchange* x) override;

    PtString m_NamePaechter;
    PtString m_KatasterBez;
    double m_Pachtzins = 0.0;
    EST99LNutzung m_Flaeche1;
    EST99LNutzung m_Flaeche2;
    EST99LNutzung m_Flaeche3;
    EST99LNutzung m_Flaeche4;
    EST99LNutzung m_Flaeche5;
    EST99LNutzung m_Flaeche6;
    EST99LNutzung m_Flaeche7;
    EST99LNutzung m_Flaeche8;
    EST99LNutzung m_Flaeche9;
};
