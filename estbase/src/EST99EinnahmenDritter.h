#pragma once
// Own income and receipts of a child or of another supported person. Records come in
// pairs: the income inside the period a test looks at, and the income outside it.
#include "frame/contract.h"

class EST99EinnahmenDritter : public ContractMap<EST99EinnahmenDritter, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99EinnahmenDritter";

    explicit EST99EinnahmenDritter(PtBase* db);
    explicit EST99EinnahmenDritter(StFormularDimension* record);
    ~EST99EinnahmenDritter() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }  // a record of own income never counts as empty

    // Loads the record and forgets the values of the last calculation.
    void Init();
    // 1 when one of the income amounts holds an entry; with typedZeroCounts a typed-in 0
    // counts as an entry.
    int HasEinkuenfte(int typedZeroCounts);

    double m_BruttoAL = 0.0;
    double m_VersorgungsBezuege = 0.0;
    double m_Werbungskosten = 0.0;
    double m_Einkuenfte = 0.0;
    PtString m_AndereEinkArt;
    double m_AndereEink = 0.0;
    double m_RentenUndSonstigeBezuege = 0.0;
    double m_AndereEinkWKO = 0.0;
    double m_SummeEinkuenfte = 0.0;
    double m_Ausbildungshilfe = 0.0;
    double m_SummeOeffentlMittel = 0.0;
    double m_AndereBezuege = 0.0;
    // Written by the child's own-income calculation; never stored.
    double m_Versorgungsfreibetrag = 0.0;
    double m_WKO2 = 0.0;
    double m_WKOEinkBez2 = 0.0;
    double m_UnkostenPauschale = 0.0;
    double m_UnkostenPauschale2 = 0.0;
    double m_Kapitalertraege = 0.0;
};
