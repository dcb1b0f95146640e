/*
 * Maps the object record of Anlage FW and decides whether it holds anything. ExchangeData binds
 * marks, counts, amounts, percentages, two texts, six dates, two asset pointers and the set of
 * spreading records to stored slots. IsEmpty checks the members in groups: integer codes and marks
 * first, then amounts and percentages, texts and dates, and finally the two assets. It returns 0
 * at the first filled one. The spreading records in m_objSetEST9982ab are exchanged but never
 * tested, so an object holding only such rows counts as empty.
 */
#include "forms/property/EST99FW10e.h"

#include "forms/property/PropertyHelpers.h"

// A new map builds its own StFormularDimension and passes 0 as the existing flag; the record
// constructor always passes 1 and has no existing parameter, unlike EST9982ab.
EST99FW10e::EST99FW10e(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99FW10e::EST99FW10e(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99FW10e::~EST99FW10e() { Destroy(); }

int EST99FW10e::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // Int and UShort members draw on one index run, 0 to 25, interleaved in the order of these
    // calls; amounts use their own run from 0 to 27 and percentages one from 0 to 3.
    m.Int("m_FallArt10e", 0, m_FallArt10e);
    m.UShort("m_AbzugsBetragWieVorjahrKreuz", 1, m_AbzugsBetragWieVorjahrKreuz);
    m.UShort("m_AbzugsBetrag5vH", 2, m_AbzugsBetrag5vH);
    m.UShort("m_AbzugsBetrag6vH", 3, m_AbzugsBetrag6vH);
    m.UShort("m_Beigefuegt", 4, m_Beigefuegt);
    m.UShort("m_Vorgelegt", 5, m_Vorgelegt);
    m.UShort("m_Zusammenstellung", 6, m_Zusammenstellung);
    m.UShort("m_NachBesBerechnungKreuz", 7, m_NachBesBerechnungKreuz);
    m.UShort("m_AbzugsBetragWieVorjahr10eKreuz", 8, m_AbzugsBetragWieVorjahr10eKreuz);
    m.Int("m_WohnungFremdNutzung", 9, m_WohnungFremdNutzung);
    m.Int("m_FlaecheWohnung", 10, m_FlaecheWohnung);
    m.UShort("m_WohnsitzVerlegung", 11, m_WohnsitzVerlegung);
    m.UShort("m_BetragFuerFolgeObjekt", 12, m_BetragFuerFolgeObjekt);
    m.Int("m_NutzflaecheHaus", 13, m_NutzflaecheHaus);
    m.UShort("m_BauUeberlWohnung", 14, m_BauUeberlWohnung);
    m.UShort("m_BauEigengenWohnung", 15, m_BauEigengenWohnung);
    m.Int("m_AnderesHausEigengenutzt", 16, m_AnderesHausEigengenutzt);
    m.Int("m_AnderesHausAnzahlWohnungen", 17, m_AnderesHausAnzahlWohnungen);
    m.UShort("m_AnderesHaus", 18, m_AnderesHaus);
    m.UShort("m_Eigentumswohnung", 19, m_Eigentumswohnung);
    m.UShort("m_NutzungFerienwohnung", 20, m_NutzungFerienwohnung);
    m.UShort("m_NutzungDauerwohnen", 21, m_NutzungDauerwohnen);
    m.UShort("m_VorkostenpauschaleEHZ", 22, m_VorkostenpauschaleEHZ);
    m.UShort("m_AntragEHZ", 23, m_AntragEHZ);
    m.UShort("m_bAlleineigentum", 24, m_bAlleineigentum);
    m.UShort("m_bMiteigentum", 25, m_bMiteigentum);
    m.Betrag("m_AufwSchuldzinsen4", 0, m_AufwSchuldzinsen4);
    m.Betrag("m_AufwSchuldzinsen3", 1, m_AufwSchuldzinsen3);
    m.Betrag("m_AufwSchuldzinsen2", 2, m_AufwSchuldzinsen2);
    m.Betrag("m_AufwSchuldzinsen1", 3, m_AufwSchuldzinsen1);
    m.Betrag("m_VortragAbzSchuldzinsen", 4, m_VortragAbzSchuldzinsen);
    m.Betrag("m_VortragBaukindergeld", 5, m_VortragBaukindergeld);
    m.Betrag("m_AndereErhaltungsAufwendungen", 6, m_AndereErhaltungsAufwendungen);
    m.Betrag("m_ErhaltungsAufwendungen", 7, m_ErhaltungsAufwendungen);
    m.Betrag("m_ErweiterterSchuldzinsAbzug", 8, m_ErweiterterSchuldzinsAbzug);
    m.Betrag("m_GeldbeschaffungsKosten", 9, m_GeldbeschaffungsKosten);
    m.Betrag("m_Damnum", 10, m_Damnum);
    m.Betrag("m_SchuldZinsen", 11, m_SchuldZinsen);
    m.Betrag("m_HKNach10h", 12, m_HKNach10h);
    m.Betrag("m_Aufwendungen10f", 13, m_Aufwendungen10f);
    m.Betrag("m_AbzugsBetragWieVorjahr", 14, m_AbzugsBetragWieVorjahr);
    m.Betrag("m_InAnspruchGenommen", 15, m_InAnspruchGenommen);
    m.Betrag("m_AnspruchGenommen", 16, m_AnspruchGenommen);
    m.Betrag("m_NachholungImVj", 17, m_NachholungImVj);
    m.Betrag("m_NachhAbzugsBetrag", 18, m_NachhAbzugsBetrag);
    m.Betrag("m_NachtraeglAKHKGebaeude", 19, m_NachtraeglAKHKGebaeude);
    m.Betrag("m_AKHKGebaeude", 20, m_AKHKGebaeude);
    m.Betrag("m_NachtraeglAKHKGrundGesamt", 21, m_NachtraeglAKHKGrundGesamt);
    m.Betrag("m_AKHKGrundGesamt", 22, m_AKHKGrundGesamt);
    m.Betrag("m_AbzugsBetragWieVorjahr10e", 23, m_AbzugsBetragWieVorjahr10e);
    m.Betrag("m_Erhaltungsaufw10i", 24, m_Erhaltungsaufw10i);
    // m_HKProzentNach10h is bound through Betrag, not Prozent, which matches its declaration as a
    // percentage held as an amount.
    m.Betrag("m_HKProzentNach10h", 25, m_HKProzentNach10h);
    m.Betrag("m_AnteilErhaltungsaufw10i", 26, m_AnteilErhaltungsaufw10i);
    m.Betrag("m_NachholungFix", 27, m_NachholungFix);
    m.Prozent("m_NachhAbzugsBetragvH", 0, m_NachhAbzugsBetragvH);
    m.Prozent("m_AbzugsBetrag15bBerlinFG", 1, m_AbzugsBetrag15bBerlinFG);
    m.Prozent("m_AnteilFremdgenutzt", 2, m_AnteilFremdgenutzt);
    m.Prozent("m_AnteilEigengenWohnung", 3, m_AnteilEigengenWohnung);
    // The text slots start at 2 here; no call in this map binds text slots 0 or 1.
    m.Text("m_ArtFremdnutzung", 2, m_ArtFremdnutzung);
    m.Text("m_Eigentuemer", 3, m_Eigentuemer);
    m.Date("m_UeberlassenAb", 0, m_UeberlassenAb);
    m.Date("m_FertiggestelltAm", 1, m_FertiggestelltAm);
    m.Date("m_AngeschafftAm", 2, m_AngeschafftAm);
    m.Date("m_BaubeginnAm", 3, m_BaubeginnAm);
    m.Date("m_BauantragVom", 4, m_BauantragVom);
    m.Date("m_KaufvertragVom", 5, m_KaufvertragVom);
    m.Pointer("m_pobjUnbewWirtschaftgut10h", 0, m_pobjUnbewWirtschaftgut10h, "EST99Wirtschaftsgut");
    m.Pointer("m_pobjUnbewWirtschaftgut", 1, m_pobjUnbewWirtschaftgut, "EST99Wirtschaftsgut");
    // The set named EST9982abSet holds the spreading rows, and IsEmpty below never reads it.
    m.Set("m_objSetEST9982ab", 0, m_objSetEST9982ab, "EST9982abSet");
    return m.Result();
}

int EST99FW10e::IsEmpty() {
    // Presented and enclosed marks, the carry-forwards, the 10i share, the kind of
    // ownership and the fixed make-up do not count.
    const int zahlen[] = {m_FallArt10e,           m_WohnungFremdNutzung,    m_FlaecheWohnung,
                          m_NutzflaecheHaus,      m_AnderesHausEigengenutzt, m_AnderesHausAnzahlWohnungen,
                          m_AbzugsBetragWieVorjahrKreuz, m_AbzugsBetrag5vH,  m_AbzugsBetrag6vH,
                          m_Zusammenstellung,     m_NachBesBerechnungKreuz, m_AbzugsBetragWieVorjahr10eKreuz,
                          m_WohnsitzVerlegung,    m_BetragFuerFolgeObjekt,  m_BauUeberlWohnung,
                          m_BauEigengenWohnung,   m_AnderesHaus,            m_Eigentumswohnung,
                          m_NutzungFerienwohnung, m_NutzungDauerwohnen,     m_VorkostenpauschaleEHZ,
                          m_AntragEHZ};
    // The unsigned short marks are widened into this int array, so any nonzero mark, such as
    // m_AntragEHZ set to 1, makes the record non-empty.
    for (int z : zahlen)
        if (z != 0) return 0;
    // The list mixes amounts with the four Prozent members, so percentages are judged by the same
    // test as amounts.
    if (!AllZero({m_AufwSchuldzinsen4, m_AufwSchuldzinsen3, m_AufwSchuldzinsen2, m_AufwSchuldzinsen1,
                  m_AndereErhaltungsAufwendungen, m_ErhaltungsAufwendungen, m_ErweiterterSchuldzinsAbzug,
                  m_GeldbeschaffungsKosten, m_Damnum, m_SchuldZinsen, m_HKNach10h, m_Aufwendungen10f,
                  m_AbzugsBetragWieVorjahr, m_InAnspruchGenommen, m_AnspruchGenommen, m_NachholungImVj,
                  m_NachhAbzugsBetrag, m_NachtraeglAKHKGebaeude, m_AKHKGebaeude, m_NachtraeglAKHKGrundGesamt,
                  m_AKHKGrundGesamt, m_AbzugsBetragWieVorjahr10e, m_Erhaltungsaufw10i, m_HKProzentNach10h,
                  m_NachhAbzugsBetragvH, m_AbzugsBetrag15bBerlinFG, m_AnteilFremdgenutzt, m_AnteilEigengenWohnung}))
        return 0;
    // Texts count by length, so any nonempty owner or kind of third-party use keeps the record.
    if (m_ArtFremdnutzung.Len() != 0 || m_Eigentuemer.Len() != 0) return 0;
    // A date counts as set when it differs from a default-constructed PtDate; a purchase contract
    // date alone, for example, makes the record non-empty.
    for (const PtDate* d : {&m_UeberlassenAb, &m_FertiggestelltAm, &m_AngeschafftAm, &m_BaubeginnAm, &m_BauantragVom,
                            &m_KaufvertragVom})
        if (*d != PtDate()) return 0;
    // A null asset and a mapped but empty asset are treated alike.
    auto empty = [](EST99Wirtschaftsgut* a) { return !a || a->IsEmpty() != 0; };
    // Both assets must pass, so a filled m_pobjUnbewWirtschaftgut10h alone returns 0.
    return empty(m_pobjUnbewWirtschaftgut) && empty(m_pobjUnbewWirtschaftgut10h) ? 1 : 0;
}
