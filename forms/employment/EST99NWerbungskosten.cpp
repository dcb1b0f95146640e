/*
 * Binds the work-expense part of Anlage N to its stored record. This covers the per-kilometre flat
 * rate, the travel and disability flags, the section sums, and sub-records for travel lines, work
 * equipment, further expenses, professional groups, meal allowances, the professional association
 * and the double household. In this file only ExchangeData links members to their slots, and
 * nothing here computes a sum. Sub-records are reached only through pointer members named with
 * their class.
 */
#include "forms/employment/EST99NWerbungskosten.h"

EST99NWerbungskosten::EST99NWerbungskosten(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
    // Set after Init and only in this constructor, so a fresh record starts at 0.70 per kilometre.
    // An object built from an existing record does not receive this preset.
    m_PauschbetragKM = 0.70;
}

EST99NWerbungskosten::EST99NWerbungskosten(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99NWerbungskosten::~EST99NWerbungskosten() { Destroy(); }

int EST99NWerbungskosten::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // The integer and the unsigned shorts share one numbering, 0 to 7. Amounts run from 0 to 13
    // and texts from 0 to 2 on their own.
    m.Int("m_UrlaubKrankheitTage", 0, m_UrlaubKrankheitTage);
    m.UShort("m_Behinderung50", 1, m_Behinderung50);
    m.UShort("m_Behinderung", 2, m_Behinderung);
    m.UShort("m_Fahrrad", 3, m_Fahrrad);
    m.UShort("m_MopedMofa", 4, m_MopedMofa);
    m.UShort("m_Motorrad", 5, m_Motorrad);
    m.UShort("m_Firmenwagen", 6, m_Firmenwagen);
    m.UShort("m_PrivatPkw", 7, m_PrivatPkw);
    m.Betrag("m_SumPBBerufsgruppen", 0, m_SumPBBerufsgruppen);
    m.Betrag("m_SumZ62Sum", 1, m_SumZ62Sum);
    m.Betrag("m_SumPBVerpflGesamt", 2, m_SumPBVerpflGesamt);
    m.Betrag("m_SumWeitWKO", 3, m_SumWeitWKO);
    m.Betrag("m_SumAufwArbMittel", 4, m_SumAufwArbMittel);
    m.Betrag("m_SumFahrtOeffentlich", 5, m_SumFahrtOeffentlich);
    m.Betrag("m_WKOArbLohnMehrJahr", 6, m_WKOArbLohnMehrJahr);
    m.Betrag("m_WKOEntschaed", 7, m_WKOEntschaed);
    m.Betrag("m_WKOVersbez", 8, m_WKOVersbez);
    m.Betrag("m_WKOArbLohnNichtBerlin", 9, m_WKOArbLohnNichtBerlin);
    m.Betrag("m_WKOArbLohnBerlin", 10, m_WKOArbLohnBerlin);
    m.Betrag("m_WKOEinnProgression", 11, m_WKOEinnProgression);
    // Although it is a rate, the flat rate per kilometre is stored in amount slot 12 like the
    // sums.
    m.Betrag("m_PauschbetragKM", 12, m_PauschbetragKM);
    m.Betrag("m_AufwandOeffentlVerkehrsmittel", 13, m_AufwandOeffentlVerkehrsmittel);
    m.Text("m_BezBerufsgrupppe", 0, m_BezBerufsgrupppe);
    m.Text("m_Arbeitswoche", 1, m_Arbeitswoche);
    m.Text("m_AmtlichesKennz", 2, m_AmtlichesKennz);
    // Pointer slots 0 to 18 list every line group from its highest number down.
    m.Pointer("m_pobjEST99NFahrkosten3", 0, m_pobjEST99NFahrkosten3, "EST99NFahrtkosten");
    m.Pointer("m_pobjEST99NFahrkosten2", 1, m_pobjEST99NFahrkosten2, "EST99NFahrtkosten");
    m.Pointer("m_pobjEST99NFahrkosten1", 2, m_pobjEST99NFahrkosten1, "EST99NFahrtkosten");
    m.Pointer("m_pobjEST99NBerufsverband", 3, m_pobjEST99NBerufsverband, "EST99NBerufsverband");
    m.Pointer("m_pobjEST99NWeiterWerbKosten5", 4, m_pobjEST99NWeiterWerbKosten5, "EST99NWeiterWerbKosten");
    m.Pointer("m_pobjEST99NArbeitsmittel4", 5, m_pobjEST99NArbeitsmittel4, "EST99NArbeitsmittel");
    m.Pointer("m_pobjEST99NArbeitsmittel3", 6, m_pobjEST99NArbeitsmittel3, "EST99NArbeitsmittel");
    m.Pointer("m_pobjEST99NArbeitsmittel2", 7, m_pobjEST99NArbeitsmittel2, "EST99NArbeitsmittel");
    m.Pointer("m_pobjEST99NArbeitsmittel1", 8, m_pobjEST99NArbeitsmittel1, "EST99NArbeitsmittel");
    m.Pointer("m_pobjEST99NWeiterWerbKosten4", 9, m_pobjEST99NWeiterWerbKosten4, "EST99NWeiterWerbKosten");
    m.Pointer("m_pobjEST99NWeiterWerbKosten3", 10, m_pobjEST99NWeiterWerbKosten3, "EST99NWeiterWerbKosten");
    m.Pointer("m_pobjEST99NWeiterWerbKosten2", 11, m_pobjEST99NWeiterWerbKosten2, "EST99NWeiterWerbKosten");
    m.Pointer("m_pobjEST99NWeiterWerbKosten1", 12, m_pobjEST99NWeiterWerbKosten1, "EST99NWeiterWerbKosten");
    // The group pointers name the Anlage N class EST99NPBBerufsgruppe, not its N-Gre counterpart.
    m.Pointer("m_pobjGruppeJournalist", 13, m_pobjGruppeJournalist, "EST99NPBBerufsgruppe");
    m.Pointer("m_pobjGruppeKuenstlerGruppe", 14, m_pobjGruppeKuenstlerGruppe, "EST99NPBBerufsgruppe");
    m.Pointer("m_pobjGruppeKuenstlerSolo", 15, m_pobjGruppeKuenstlerSolo, "EST99NPBBerufsgruppe");
    m.Pointer("m_pobjGruppeArtist", 16, m_pobjGruppeArtist, "EST99NPBBerufsgruppe");
    m.Pointer("m_pobjEST99NPBVerpflegung", 17, m_pobjEST99NPBVerpflegung, "EST99NPBVerpflegung");
    m.Pointer("m_pobjEST99NDoppelterHaushalt", 18, m_pobjEST99NDoppelterHaushalt, "EST99NDoppelterHaushalt");
    return m.Result();
}
