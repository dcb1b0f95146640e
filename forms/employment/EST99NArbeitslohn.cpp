/*
 * Stores and loads the wages section of Anlage N: seven flags, ten amounts and seven texts. The
 * constructor built on a database passes 0 and the one given a record passes 1 to the base.
 */
#include "forms/employment/EST99NArbeitslohn.h"

EST99NArbeitslohn::EST99NArbeitslohn(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99NArbeitslohn::EST99NArbeitslohn(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99NArbeitslohn::~EST99NArbeitslohn() { Destroy(); }

// Flags take 0 to 6, amounts 0 to 9 and texts 0 to 6, each kind in its own series.
int EST99NArbeitslohn::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_Rente", 0, m_Rente);
    m.UShort("m_Versorgungsbezuege", 1, m_Versorgungsbezuege);
    m.UShort("m_EhegattenArbeitsvertrag", 2, m_EhegattenArbeitsvertrag);
    m.UShort("m_VorstandOhneAltersversorgung", 3, m_VorstandOhneAltersversorgung);
    m.UShort("m_VorstandMitAltersversorgung", 4, m_VorstandMitAltersversorgung);
    m.UShort("m_Beamter", 5, m_Beamter);
    m.UShort("m_bFreibetragPara3Nr26", 6, m_bFreibetragPara3Nr26);
    m.Betrag("m_LohnGmbHGF", 0, m_LohnGmbHGF);
    m.Betrag("m_StFreieAufwandsentschaedigung", 1, m_StFreieAufwandsentschaedigung);
    m.Betrag("m_ALOhneSteuerabzug", 2, m_ALOhneSteuerabzug);
    m.Betrag("m_ALAuslandsDMGrenzgaenger", 3, m_ALAuslandsDMGrenzgaenger);
    m.Betrag("m_ALAuslandsWaehrungGrenzgaenger", 4, m_ALAuslandsWaehrungGrenzgaenger);
    m.Betrag("m_AndereLohnersatzleistung", 5, m_AndereLohnersatzleistung);
    m.Betrag("m_LohnAls", 6, m_LohnAls);
    // The Swiss-franc and DM withholding taxes are exchanged as two values; nothing converts one
    // into the other.
    m.Betrag("m_AbzugssteuerSFR", 7, m_AbzugssteuerSFR);
    m.Betrag("m_AbzugssteuerDM", 8, m_AbzugssteuerDM);
    m.Betrag("m_StFrei630", 9, m_StFrei630);
    m.Text("m_StaatATE", 0, m_StaatATE);
    m.Text("m_VorstandMitAltersversAls", 1, m_VorstandMitAltersversAls);
    m.Text("m_VorstandOhneAltersversAls", 2, m_VorstandOhneAltersversAls);
    m.Text("m_StFreieAufwandTaetigkeit", 3, m_StFreieAufwandTaetigkeit);
    m.Text("m_GrenzgaengerStaat", 4, m_GrenzgaengerStaat);
    m.Text("m_AuslandsStaat", 5, m_AuslandsStaat);
    m.Text("m_AngabenNichtBeschaeftigung", 6, m_AngabenNichtBeschaeftigung);
    return m.Result();
}
