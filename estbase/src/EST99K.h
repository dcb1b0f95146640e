#pragma once
// Anlage K: an applicant and the person who consents to the transfer of the child
// allowance or to a change of the assignment of children. Only stored and loaded.
#include "estbase/src/e99kind.h"
#include "frame/contract.h"

// The consenting person, with references to the children concerned among the children
// of the return. Its record carries reference entries.
class EST99KZustimmender : public ContractMap<EST99KZustimmender, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99KZustimmender";

    explicit EST99KZustimmender(PtBase* db);
    explicit EST99KZustimmender(StFormularDimension* record);
    ~EST99KZustimmender() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    PtString m_NameZustimmender;
    PtDate m_GeburtsdatumZustimmender;
    PtString m_AnschriftZustimmender;
    PtString m_FAStNrZustimmender;
    unsigned short m_UebertragungZugestimmt = 0;
    unsigned short m_ZustimmungFuerFolgeJahreJaNein = 0;
    unsigned short m_AenderungZuordnung = 0;
    unsigned short m_AenderungFuerFolgeJahreJaNein = 0;
    PtDate m_DatumUnterschrift;
    unsigned short m_UebertragungZugestimmtGross = 0;
    unsigned short m_AenderungZuordnungGross = 0;
    EST99KindQSet m_objSetEST99KindUebertragung;  // children whose allowance is transferred
    EST99KindQSet m_objSetEST99KindZuordnung;     // children whose assignment changes
};

class EST99K : public ContractMap<EST99K, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99K";

    explicit EST99K(PtBase* db);
    explicit EST99K(StFormular* record);
    ~EST99K() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    PtString m_NameAntragsteller;
    PtString m_AnschriftAntragsteller;
    PtDate m_GeburtsdatumAntragsteller;
    EST99KZustimmender* m_pobjEST99KZustimmender = nullptr;  // null while the sub-record is not mapped
};
