/*
 * Holds one flag and two amounts as a map over a form dimension record. ExchangeData moves the
 * three fields, and IsEmpty always answers 0, so a record of this kind never counts as empty.
 */
#pragma once
// A deduction for the accession territory on Anlage FW.
#include "frame/contract.h"

class EST99FWBeitrittsgebiet : public ContractMap<EST99FWBeitrittsgebiet, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99FWBeitrittsgebiet";

    explicit EST99FWBeitrittsgebiet(PtBase* db);
    explicit EST99FWBeitrittsgebiet(StFormularDimension* record);
    ~EST99FWBeitrittsgebiet() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    unsigned short m_WieVorjahr = 0;
    double m_Abzugsbetrag = 0.0;
    double m_BetragVj = 0.0;
};
