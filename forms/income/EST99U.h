#pragma once
// Anlage U: the application to deduct maintenance paid to a divorced or separated
// spouse. The form holds the application (sub-record 0), which holds the maintenance
// payment (its sub-record 0). Loading never creates either.
#include "forms/income/EST99Unterhalt.h"
#include "frame/contract.h"
#include "frame/sets.h"

class EST99UAntrag : public ContractMap<EST99UAntrag, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99UAntrag";

    explicit EST99UAntrag(PtBase* db);
    explicit EST99UAntrag(StFormularDimension* record);
    ~EST99UAntrag() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    // Stored as entered; never interpreted here.
    unsigned short m_bEUUnterhaltsEmpf = 0;
    unsigned short m_ZustimmungLiegtVor = 0;
    unsigned short m_ZustimmungAntrag = 0;
    unsigned short m_OhneKinderunterhalt = 0;
    PtString m_FAStNrUnterhaltsempfaenger;
    PtString m_AnschriftUnterhaltsempfaenger;
    PtDate m_DatumAlteZustimmung;
    PtDate m_Datum;
    PtDate m_GeburtstagUnterhaltsempfaenger;
    EST99Unterhalt* m_pobjEST99Unterhalt = nullptr;  // null while the sub-record is not mapped
};

class EST99U : public ContractMap<EST99U, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99U";

    explicit EST99U(PtBase* db);
    explicit EST99U(StFormular* record);
    ~EST99U() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    EST99UAntrag* m_pobjEST99UAntrag = nullptr;  // null while the sub-record is not mapped
};

class EST99USet : public FormSet<EST99U> {
    using FormSet::FormSet;
};
