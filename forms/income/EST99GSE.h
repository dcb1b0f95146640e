#pragma once
// Anlage GSE: income from business and from self-employment. The form holds no value of
// its own, only its two sections.
#include "forms/income/EST99GSEGewerbe.h"
#include "forms/income/EST99GSESelbstArbeit.h"

class EST99GSE : public ContractMap<EST99GSE, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99GSE";

    explicit EST99GSE(PtBase* db);
    explicit EST99GSE(StFormular* record);
    ~EST99GSE() override;

    int ExchangeData(StDataExchange* x) override;
    // Empty when neither present section holds anything; absent sections count as empty.
    int IsEmpty() override;

    EST99GSEGewerbe* m_pobjEST99GSEGewerbe = nullptr;            // sub-record 1
    EST99GSESelbstArbeit* m_pobjEST99GSESelbstArbeit = nullptr;  // sub-record 0
};
