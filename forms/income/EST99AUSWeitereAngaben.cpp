/*
 * Binds the further details of Anlage AUS and its two kinds of rows to their records. Each class
 * has a constructor that creates a new StFormularDimension and passes 0, one that wraps a given
 * record and passes 1, and a destructor that calls Destroy(). EST99AUSWeitereAngaben::ExchangeData
 * binds its flags, amounts and texts and then thirteen row pointers, so the section reaches its
 * section-32b rows and agreement rows through the same Members object.
 */
#include "forms/income/EST99AUSWeitereAngaben.h"

EST99AUS32b::EST99AUS32b(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99AUS32b::EST99AUS32b(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99AUS32b::~EST99AUS32b() { Destroy(); }

int EST99AUS32b::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The single amount and the first text both take slot 0, as amount and text slots are numbered
    // apart.
    m.Betrag("m_Einkuenfte", 0, m_Einkuenfte);
    m.Text("m_EinkunftsArt", 0, m_EinkunftsArt);
    m.Text("m_Einkunftsquelle", 1, m_Einkunftsquelle);
    m.Text("m_AusStaat", 2, m_AusStaat);
    return m.Result();
}

EST99AUSDBA::EST99AUSDBA(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99AUSDBA::EST99AUSDBA(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99AUSDBA::~EST99AUSDBA() { Destroy(); }

int EST99AUSDBA::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The Int takes slot 0 and the amounts 0 to 2 beside it, as each kind has its own numbering.
    m.Int("m_Nach2aAbs1", 0, m_Nach2aAbs1);
    m.Betrag("m_PositiveEinkuenfte", 0, m_PositiveEinkuenfte);
    m.Betrag("m_NichtAusgleichsfaehigeVerluste", 1, m_NichtAusgleichsfaehigeVerluste);
    m.Betrag("m_NichtVerrechneteVerluste", 2, m_NichtVerrechneteVerluste);
    m.Text("m_BetreffendEnthaltenSp5", 0, m_BetreffendEnthaltenSp5);
    m.Text("m_BetreffendEnthalten", 1, m_BetreffendEnthalten);
    m.Text("m_Staat", 2, m_Staat);
    return m.Result();
}

EST99AUSWeitereAngaben::EST99AUSWeitereAngaben(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99AUSWeitereAngaben::EST99AUSWeitereAngaben(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99AUSWeitereAngaben::~EST99AUSWeitereAngaben() { Destroy(); }

int EST99AUSWeitereAngaben::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The six flags take UShort slots 0 to 5; the amounts run 0 to 4 and then 6 to 9, skipping 5.
    m.UShort("m_MeldungVordruck", 0, m_MeldungVordruck);
    m.UShort("m_MeldungBeigfuegt", 1, m_MeldungBeigfuegt);
    m.UShort("m_MeldungAbgegeben", 2, m_MeldungAbgegeben);
    m.UShort("m_MeldungBeteiligung", 3, m_MeldungBeteiligung);
    m.UShort("m_MeldungPersonenGes", 4, m_MeldungPersonenGes);
    m.UShort("m_Meldung138Abs2Gruendung", 5, m_Meldung138Abs2Gruendung);
    m.Betrag("m_32bAusserordentlEinkuenfte", 0, m_32bAusserordentlEinkuenfte);
    m.Betrag("m_32bGewinneGewerblBetrieb", 1, m_32bGewinneGewerblBetrieb);
    m.Betrag("m_32bVerlustGewerblBetrieb", 2, m_32bVerlustGewerblBetrieb);
    m.Betrag("m_DividendenbestGutschrift", 3, m_DividendenbestGutschrift);
    m.Betrag("m_DividendenbestFrankreich", 4, m_DividendenbestFrankreich);
    m.Betrag("m_HinzurechnungAuslSteuer", 6, m_HinzurechnungAuslSteuer);
    m.Betrag("m_Hinzurechnung", 7, m_Hinzurechnung);
    m.Betrag("m_Einkuenfte34cAbs5", 8, m_Einkuenfte34cAbs5);
    m.Betrag("m_Einkuenfte34cAbs4", 9, m_Einkuenfte34cAbs4);
    m.Text("m_HinzurechnungFAStaat", 0, m_HinzurechnungFAStaat);
    m.Text("m_HinzurechnungFA", 1, m_HinzurechnungFA);
    // The last argument names the row class, the same string as that class's kClassName; the
    // section-32b rows hold pointer slots 0 to 4.
    m.Pointer("m_pobjEST99AUS32b[0]", 0, m_pobjEST99AUS32b[0], "EST99AUS32b");
    m.Pointer("m_pobjEST99AUS32b[1]", 1, m_pobjEST99AUS32b[1], "EST99AUS32b");
    m.Pointer("m_pobjEST99AUS32b[2]", 2, m_pobjEST99AUS32b[2], "EST99AUS32b");
    m.Pointer("m_pobjEST99AUS32b[3]", 3, m_pobjEST99AUS32b[3], "EST99AUS32b");
    m.Pointer("m_pobjEST99AUS32b[4]", 4, m_pobjEST99AUS32b[4], "EST99AUS32b");
    // Tax-free row i sits at pointer slot 5 + i and the other rows at 9 + i, so
    // m_pobjEST99AUSDBA_nichtsteuerfrei[2] takes slot 11; the thirteen pointer slots run without a
    // gap.
    m.Pointer("m_pobjEST99AUSDBA_steuerfrei[0]", 5, m_pobjEST99AUSDBA_steuerfrei[0], "EST99AUSDBA");
    m.Pointer("m_pobjEST99AUSDBA_steuerfrei[1]", 6, m_pobjEST99AUSDBA_steuerfrei[1], "EST99AUSDBA");
    m.Pointer("m_pobjEST99AUSDBA_steuerfrei[2]", 7, m_pobjEST99AUSDBA_steuerfrei[2], "EST99AUSDBA");
    m.Pointer("m_pobjEST99AUSDBA_steuerfrei[3]", 8, m_pobjEST99AUSDBA_steuerfrei[3], "EST99AUSDBA");
    m.Pointer("m_pobjEST99AUSDBA_nichtsteuerfrei[0]", 9, m_pobjEST99AUSDBA_nichtsteuerfrei[0], "EST99AUSDBA");
    m.Pointer("m_pobjEST99AUSDBA_nichtsteuerfrei[1]", 10, m_pobjEST99AUSDBA_nichtsteuerfrei[1], "EST99AUSDBA");
    m.Pointer("m_pobjEST99AUSDBA_nichtsteuerfrei[2]", 11, m_pobjEST99AUSDBA_nichtsteuerfrei[2], "EST99AUSDBA");
    m.Pointer("m_pobjEST99AUSDBA_nichtsteuerfrei[3]", 12, m_pobjEST99AUSDBA_nichtsteuerfrei[3], "EST99AUSDBA");
    return m.Result();
}
