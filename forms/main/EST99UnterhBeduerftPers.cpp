/*
 * Maps one supported person onto a form record and exchanges flags, m_Laendergruppe, five amounts,
 * seven texts, seven dates and two sub-records of third-party receipts with storage. Nothing is
 * derived here; the automatic and manual allowances are both kept as stored.
 */
#include "forms/main/EST99UnterhBeduerftPers.h"

EST99UnterhBeduerftPers::EST99UnterhBeduerftPers(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

// existing goes through unchanged as the base's second argument; the db form passes 0 for the
// record it creates.
EST99UnterhBeduerftPers::EST99UnterhBeduerftPers(StFormularDimension* record, int existing)
    : ContractMap(record, existing, 0) {
    Init();
}

EST99UnterhBeduerftPers::~EST99UnterhBeduerftPers() { Destroy(); }

int EST99UnterhBeduerftPers::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The flags and the int m_Laendergruppe share one slot sequence, 0 to 6, with m_Laendergruppe
    // at 3.
    m.UShort("m_PersonInHaushalt", 0, m_PersonInHaushalt);
    m.UShort("m_EinnahmenAusserhZeitraum", 1, m_EinnahmenAusserhZeitraum);
    m.UShort("m_AnspruchKFB", 2, m_AnspruchKFB);
    m.Int("m_Laendergruppe", 3, m_Laendergruppe);
    m.UShort("m_UntPersNichtBerechtigt", 4, m_UntPersNichtBerechtigt);
    m.UShort("m_UntPersIstGeschEhegatte", 5, m_UntPersIstGeschEhegatte);
    m.UShort("m_bUntPersMutter", 6, m_bUntPersMutter);
    m.Betrag("m_AufwandWeiterePersonen", 0, m_AufwandWeiterePersonen);
    m.Betrag("m_FreibetragManuell", 1, m_FreibetragManuell);
    m.Betrag("m_FreibetragAutomatisch", 2, m_FreibetragAutomatisch);
    m.Betrag("m_Aufwand", 3, m_Aufwand);
    m.Betrag("m_KuerzungUntZahlung", 4, m_KuerzungUntZahlung);
    m.Text("m_Anschrift", 0, m_Anschrift);
    m.Text("m_Notiz", 1, m_Notiz);
    m.Text("m_NameAnschriftWeiterePersonen", 2, m_NameAnschriftWeiterePersonen);
    m.Text("m_MitAngehoerigen", 3, m_MitAngehoerigen);
    m.Text("m_ArtUnterhaltsleistung", 4, m_ArtUnterhaltsleistung);
    m.Text("m_VerwandtschVerhaeltnis", 5, m_VerwandtschVerhaeltnis);
    m.Text("m_NameAnschrift", 6, m_NameAnschrift);
    // Periods are written end first, then start, with m_Geburtstag last at slot 6.
    m.Date("m_AnspruchsZeitraumBis", 0, m_AnspruchsZeitraumBis);
    m.Date("m_AnspruchsZeitraumVon", 1, m_AnspruchsZeitraumVon);
    m.Date("m_AufwandWeiterePersonenBis", 2, m_AufwandWeiterePersonenBis);
    m.Date("m_AufwandWeiterePersonenVon", 3, m_AufwandWeiterePersonenVon);
    m.Date("m_AufwandBis", 4, m_AufwandBis);
    m.Date("m_AufwandVon", 5, m_AufwandVon);
    m.Date("m_Geburtstag", 6, m_Geburtstag);
    // Both sub-records are of class EST99EinnahmenDritter, told apart only by slot 0 or 1 and by
    // member name.
    m.Pointer("m_pobjEST99EinnahmenDritter", 0, m_pobjEST99EinnahmenDritter, "EST99EinnahmenDritter");
    m.Pointer("m_pobjEST99EinnahmenDritterAusserhZeitraum", 1, m_pobjEST99EinnahmenDritterAusserhZeitraum,
              "EST99EinnahmenDritter");
    return m.Result();
}
