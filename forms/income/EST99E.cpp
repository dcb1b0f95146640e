/*
 * Binds Anlage E and its two earnings records to stored data: the form holds two flags and two
 * pointers, the taxpayer's record at pointer slot 0 and the spouse's at 1, and each record binds
 * its sixteen amounts.
 */
#include "forms/income/EST99E.h"

EST99EErwerbsbezuege::EST99EErwerbsbezuege(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99EErwerbsbezuege::EST99EErwerbsbezuege(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99EErwerbsbezuege::~EST99EErwerbsbezuege() { Destroy(); }

int EST99EErwerbsbezuege::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // Amount slots run from m_Summe at 0 to m_Arbeitslohn at 15, the reverse of the order in which
    // the header declares the fields; the sum is bound like any other amount.
    m.Betrag("m_Summe", 0, m_Summe);
    m.Betrag("m_Kapitalvermoegen", 1, m_Kapitalvermoegen);
    m.Betrag("m_Sonderabschreibung", 2, m_Sonderabschreibung);
    m.Betrag("m_ErhoehteAbsetzung", 3, m_ErhoehteAbsetzung);
    m.Betrag("m_ProdAufgabeRente", 4, m_ProdAufgabeRente);
    m.Betrag("m_Versorungsbezuege", 5, m_Versorungsbezuege);
    m.Betrag("m_ZdlGeld", 6, m_ZdlGeld);
    m.Betrag("m_Wehrsold", 7, m_Wehrsold);
    m.Betrag("m_LeistungUnfallvers", 8, m_LeistungUnfallvers);
    m.Betrag("m_Kapitalabfindung", 9, m_Kapitalabfindung);
    m.Betrag("m_Stipendien", 10, m_Stipendien);
    m.Betrag("m_BezuegeOeffentl", 11, m_BezuegeOeffentl);
    m.Betrag("m_Uebergangsgelder", 12, m_Uebergangsgelder);
    m.Betrag("m_Entlassungsabfindung", 13, m_Entlassungsabfindung);
    m.Betrag("m_Schichtzuschlag", 14, m_Schichtzuschlag);
    m.Betrag("m_Arbeitslohn", 15, m_Arbeitslohn);
    return m.Result();
}

EST99E::EST99E(PtBase* db) : ContractMap(new StFormular(db), 0) { Init(); }

EST99E::EST99E(StFormular* record) : ContractMap(record, 1) { Init(); }

EST99E::~EST99E() { Destroy(); }

int EST99E::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // Flag slots follow the call order, m_ZuflussErwerbsbezuege 0 and m_ErwerbsbezuegeUeberst 1,
    // not the order of declaration.
    m.UShort("m_ZuflussErwerbsbezuege", 0, m_ZuflussErwerbsbezuege);
    m.UShort("m_ErwerbsbezuegeUeberst", 1, m_ErwerbsbezuegeUeberst);
    m.Pointer("m_pobjEST99EErwerbsbezuege_Stpfl", 0, m_pobjEST99EErwerbsbezuege_Stpfl, "EST99EErwerbsbezuege");
    m.Pointer("m_pobjEST99EErwerbsbezuege_Ehegatte", 1, m_pobjEST99EErwerbsbezuege_Ehegatte, "EST99EErwerbsbezuege");
    return m.Result();
}
