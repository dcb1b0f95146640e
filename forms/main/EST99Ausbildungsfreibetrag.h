#pragma once
// One training allowance claimed for a child on the main form: stored data for the host.
// The allowance itself is computed on the child record. Its record carries the reference
// entry of the child.
#include "estbase/src/EST99EinnahmenDritter.h"
#include "estbase/src/e99kind.h"
#include "frame/contract.h"
#include "frame/sets.h"

class EST99Ausbildungsfreibetrag : public ContractMap<EST99Ausbildungsfreibetrag, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99Ausbildungsfreibetrag";

    // A new record covers the whole year and applies the allowance in full.
    explicit EST99Ausbildungsfreibetrag(PtBase* db);
    // Always maps the record as an existing one; the flag is there for the set's sake.
    EST99Ausbildungsfreibetrag(StFormularDimension* record, int existing);
    ~EST99Ausbildungsfreibetrag() override;

    int ExchangeData(StDataExchange* x) override;

    unsigned short m_verheiratet = 0;
    PtString m_AuswaertigAnschriftKind;
    PtDate m_AuswaertigVon;
    PtDate m_AuswaertigBis;
    PtDate m_AufwandBAVon;
    PtDate m_AufwandBABis;
    double m_FreibetragAutomatisch = 0.0;
    double m_FreibetragManuell = 0.0;
    double m_FreibetragAnzusetzenMit = 0.0;  // per cent
    PtString m_Notiz;
    // Own income of the child inside (sub-record 2) and outside (1) the period.
    EST99EinnahmenDritter* m_pobjEST99EinnahmenDritterInnerhZeitraum = nullptr;
    EST99EinnahmenDritter* m_pobjEST99EinnahmenDritterAusserhZeitraum = nullptr;
    EST99KindQOnDemand m_pobjEST99Kind;
};

class EST99AusbildungsfreibetragSet : public SubRecordSet<EST99Ausbildungsfreibetrag> {
public:
    using SubRecordSet::SubRecordSet;
};
