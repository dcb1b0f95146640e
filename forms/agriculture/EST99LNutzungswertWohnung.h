#pragma once
// The farm dwelling whose rental value Anlage L asks about: fittings, size, year of
// construction and a period. The rental value itself is not computed here.
#include "frame/contract.h"

class EST99LNutzungswertWohnung : public ContractMap<EST99LNutzungswertWohnung, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99LNutzungswertWohnung";

    explicit EST99LNutzungswertWohnung(PtBase* db);
    explicit EST99LNutzungswertWohnung(StFormularDimension* record);
    ~EST99LNutzungswertWohnung() override;

    int ExchangeData(StDataExchange* x) override;

    PtDate m_Vom;
    PtDate m_Bis;
    int m_Groesse = 0;
    PtDate m_Bj;  // a full date, though only the year is meant
    unsigned short m_Ofenheizung = 0;
    unsigned short m_Sammelheizung = 0;
    unsigned short m_Bad = 0;
    unsigned short m_Warmwasser = 0;
    unsigned short m_WC = 0;
};
