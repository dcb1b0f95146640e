#pragma once
// Anlage KSO: capital income, pensions and other income. Owns four pension records and
// the general part; a return may hold several forms in an EST99KSOSet.
#include "forms/income/EST99KSOAllgemein.h"
#include "forms/income/EST99KSORenten.h"
#include "frame/sets.h"

class EST99KSO : public ContractMap<EST99KSO, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99KSO";

    explicit EST99KSO(PtBase* db);
    explicit EST99KSO(StFormular* record);
    ~EST99KSO() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    int m_nNummer = 0;
    unsigned short m_bVA = 0;
    PtString m_RentenAus;
    PtString m_NameVorname;
    // Null while the sub-record is not mapped.
    EST99KSORenten* m_pobjEST99KSORenten_Ehegatte2 = nullptr;
    EST99KSORenten* m_pobjEST99KSORenten_Ehegatte = nullptr;
    EST99KSORenten* m_pobjEST99KSORenten_Stpfl2 = nullptr;
    EST99KSORenten* m_pobjEST99KSORenten_Stpfl = nullptr;
    EST99KSOAllgemein* m_pobjEST99KSOAllgemein = nullptr;
};

class EST99KSOSet : public FormSet<EST99KSO> {
    using FormSet::FormSet;
};
