#pragma once
// The taxpayer's own items of the main form, with the loss breakdown as sub-record 0.
#include "forms/main/EST99VerlustNach.h"
#include "frame/contract.h"

class EST99Steuerpflichtiger : public ContractMap<EST99Steuerpflichtiger, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99Steuerpflichtiger";

    explicit EST99Steuerpflichtiger(PtBase* db);
    explicit EST99Steuerpflichtiger(StFormularDimension* record);
    ~EST99Steuerpflichtiger() override;

    int ExchangeData(StDataExchange* x) override;

    // 1 when the taxpayer has a loss to deduct.
    int HasVerlust() const { return ::HasVerlust(m_VerlustabzugStpfl, m_pobjEST99VerlustNach); }

    double m_ESTErsatzleistungStpfl = 0.0;
    double m_VerlustabzugStpfl = 0.0;
    unsigned short m_bEUAuslandStpfl = 0;
    unsigned short m_bEUAuslandEhegatte = 0;
    PtDate m_Verzinsungsdatum;
    double m_StFrei630 = 0.0;
    EST99VerlustNach* m_pobjEST99VerlustNach = nullptr;  // null while the sub-record is not mapped
};
