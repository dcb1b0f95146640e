/*
 * Declares the Anlage E form and the record of one person's earnings that it points to twice. Both
 * bind their values in ExchangeData, and neither is ever empty, as IsEmpty returns 0 in each.
 */
#pragma once
// Anlage E: the earnings of the taxpayer and of the spouse, sixteen amounts each. Only
// stored; nothing computes the sum.
#include "frame/contract.h"

class EST99EErwerbsbezuege : public ContractMap<EST99EErwerbsbezuege, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99EErwerbsbezuege";

    explicit EST99EErwerbsbezuege(PtBase* db);
    explicit EST99EErwerbsbezuege(StFormularDimension* record);
    ~EST99EErwerbsbezuege() override;

    int ExchangeData(StDataExchange* x) override;
    // Always 0, even when all sixteen amounts are 0.0.
    int IsEmpty() override { return 0; }

    // Declared from m_Arbeitslohn to m_Summe, while the slot numbers run the other way, 15 down to
    // 0.
    double m_Arbeitslohn = 0.0;
    double m_Schichtzuschlag = 0.0;
    double m_Entlassungsabfindung = 0.0;
    double m_Uebergangsgelder = 0.0;
    double m_BezuegeOeffentl = 0.0;
    double m_Stipendien = 0.0;
    double m_Kapitalabfindung = 0.0;
    double m_LeistungUnfallvers = 0.0;
    double m_Wehrsold = 0.0;
    double m_ZdlGeld = 0.0;
    double m_Versorungsbezuege = 0.0;  // the stored name lacks the g
    double m_ProdAufgabeRente = 0.0;
    double m_ErhoehteAbsetzung = 0.0;
    double m_Sonderabschreibung = 0.0;
    double m_Kapitalvermoegen = 0.0;
    double m_Summe = 0.0;
};

class EST99E : public ContractMap<EST99E, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99E";

    explicit EST99E(PtBase* db);
    explicit EST99E(StFormular* record);
    ~EST99E() override;

    int ExchangeData(StDataExchange* x) override;
    // Always 0, so a form with both flags 0 and no person records is still not empty.
    int IsEmpty() override { return 0; }

    unsigned short m_ErwerbsbezuegeUeberst = 0;
    unsigned short m_ZuflussErwerbsbezuege = 0;
    EST99EErwerbsbezuege* m_pobjEST99EErwerbsbezuege_Ehegatte = nullptr;  // sub-record 1
    EST99EErwerbsbezuege* m_pobjEST99EErwerbsbezuege_Stpfl = nullptr;     // sub-record 0
};
