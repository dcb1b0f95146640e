#pragma once
// A co-ownership share of Anlage FW: the community of owners, the share and the amount
// claimed.
#include "frame/contract.h"

class EST99FWAnteil : public ContractMap<EST99FWAnteil, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99FWAnteil";

    explicit EST99FWAnteil(PtBase* db);
    explicit EST99FWAnteil(StFormularDimension* record);
    ~EST99FWAnteil() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    double m_InAnspruchGenommen = 0.0;
    double m_Anteil = 0.0;  // held as an amount
    PtString m_Gemeinschaft;
};
