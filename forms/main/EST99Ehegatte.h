#pragma once
// The spouse's items of the main form, with the loss breakdown as sub-record 0.
#include "forms/main/EST99VerlustNach.h"
#include "frame/contract.h"

class EST99Ehegatte : public ContractMap<EST99Ehegatte, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99Ehegatte";

    explicit EST99Ehegatte(PtBase* db);
    explicit EST99Ehegatte(StFormularDimension* record);
    ~EST99Ehegatte() override;

    int ExchangeData(StDataExchange* x) override;

    // 1 when the spouse has a loss to deduct.
    int HasVerlust() const { return ::HasVerlust(m_Verlustabzug, m_pobjEST99VerlustNach); }

    double m_Verlustabzug = 0.0;
    double m_ESTErsatzleistung = 0.0;
    double m_StFrei630 = 0.0;
    EST99VerlustNach* m_pobjEST99VerlustNach = nullptr;  // null while the sub-record is not mapped
};
