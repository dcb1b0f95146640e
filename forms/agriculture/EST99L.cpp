/*
 * Binds each member of the Anlage L map to a slot of its record. The two constructors either make
 * a new StFormular in a database or wrap an existing one; both run Init, and the destructor runs
 * Destroy. ExchangeData hands every member to a Members helper, one call per member with its name,
 * its kind and an index within that kind, and returns the helper's Result. Sub-record pointers,
 * the two embedded areas and the reference set of children go through the same helper, each with
 * the class name of the map it holds.
 */
#include "forms/agriculture/EST99L.h"

// Made on a database, the map gets a fresh StFormular and passes 0 as the second argument; the
// constructor that takes an existing record passes 1 instead.
EST99L::EST99L(PtBase* db) : ContractMap(new StFormular(db), 0) { Init(); }

EST99L::EST99L(StFormular* record) : ContractMap(record, 1) { Init(); }

// Destroy runs in the destructor body, so every member of EST99L still exists while it runs; the
// members are destroyed only after it returns.
EST99L::~EST99L() { Destroy(); }

// Free indices: integers 2 to 4 and 18 to 20, amounts 0 to 4, 6 and 8, texts 0 and 2 to 4,
// dates 0 and 2, sub-records 1 to 7.
int EST99L::ExchangeData(StDataExchange* x) {
    // Indices count within a kind. Flags and integers share one numbering, while amounts, texts,
    // dates and sub-records each have their own, so UShort 5 and Betrag 5 name different slots. An
    // index in use must stay with its member and must not be given to a second one.
    Members m(this, x);
    m.UShort("m_bErwerberUN", 0, m_bErwerberUN);
    // Int members draw their index from the flag numbering: 1 here sits between flag 0 and flag 5,
    // and 2 to 4 are left unused.
    m.Int("m_ZahlderTage", 1, m_ZahlderTage);
    m.UShort("m_AntragAnlageWabVj", 5, m_AntragAnlageWabVj);
    m.UShort("m_AntragAnlageWabVj1", 6, m_AntragAnlageWabVj1);
    m.UShort("m_Gewinnuebertragung6b", 7, m_Gewinnuebertragung6b);
    m.UShort("m_StillgelegtNachFELEG", 8, m_StillgelegtNachFELEG);
    m.UShort("m_ParzelleVerpachtet", 9, m_ParzelleVerpachtet);
    m.UShort("m_GanzVerpachtet", 10, m_GanzVerpachtet);
    m.UShort("m_Antrag13aAufzeichnungBV", 11, m_Antrag13aAufzeichnungBV);
    m.UShort("m_Antrag13aBVVergleich", 12, m_Antrag13aBVVergleich);
    m.UShort("m_Antrag13aKennzeichen", 13, m_Antrag13aKennzeichen);
    m.Int("m_13aJahr", 14, m_13aJahr);
    m.UShort("m_b13aAuflRueck6c", 15, m_b13aAuflRueck6c);
    m.UShort("m_b13aAuflRueckErsatz", 16, m_b13aAuflRueckErsatz);
    m.UShort("m_EinkuenfteHolznutzung", 17, m_EinkuenfteHolznutzung);
    // 21 follows 17 because 18 to 20 are among the free integer indices.
    m.UShort("m_GesonderterFeststellung", 21, m_GesonderterFeststellung);
    // Both flags once shared index 22, where the second always overwrote the first; 22
    // keeps the flag whose value it held, the co-entrepreneur flag has an index of its own.
    m.UShort("m_Mitunternehmer", 29, m_Mitunternehmer);
    // From here the integer numbering runs from 22 to 28 without gaps, and 29 is taken by the
    // co-entrepreneur flag above.
    m.UShort("m_bKeinViehUeberbestand", 22, m_bKeinViehUeberbestand);
    m.UShort("m_bKfzKostenPauschal", 23, m_bKfzKostenPauschal);
    m.UShort("m_bKfzKostenEinzelnachweis", 24, m_bKfzKostenEinzelnachweis);
    m.Int("m_AnzahlKFZ", 25, m_AnzahlKFZ);
    m.Int("m_AnzahlKFZPrivat", 26, m_AnzahlKFZPrivat);
    m.Int("m_AnzahlPrivatnutzer", 27, m_AnzahlPrivatnutzer);
    m.Int("m_13aMonate", 28, m_13aMonate);
    // From 9 on, the amounts run without gaps up to 44.
    m.Betrag("m_PrivatGebuchterTeil", 5, m_PrivatGebuchterTeil);
    m.Betrag("m_FreibetragGewinnNichtBerlin", 7, m_FreibetragGewinnNichtBerlin);
    m.Betrag("m_Gewinn4Abs1Oder3Wj", 9, m_Gewinn4Abs1Oder3Wj);
    m.Betrag("m_Gewinn4Abs1Oder3FolgeWj", 10, m_Gewinn4Abs1Oder3FolgeWj);
    m.Betrag("m_BAGemindertUm", 11, m_BAGemindertUm);
    m.Betrag("m_Listenpreis", 12, m_Listenpreis);
    m.Betrag("m_ProdAufgRGrund", 13, m_ProdAufgRGrund);
    m.Betrag("m_ProdAufgRZuschl", 14, m_ProdAufgRZuschl);
    m.Betrag("m_PauschHolzverkauf", 15, m_PauschHolzverkauf);
    m.Betrag("m_PauschUebrigeHolz", 16, m_PauschUebrigeHolz);
    m.Betrag("m_PauschUebrigeForst", 17, m_PauschUebrigeForst);
    m.Betrag("m_13aLWNutzFlaech", 18, m_13aLWNutzFlaech);
    m.Betrag("m_13aLWNutzHWert", 19, m_13aLWNutzHWert);
    m.Betrag("m_13aHopfenFlaech", 20, m_13aHopfenFlaech);
    m.Betrag("m_13aHopfenHWert", 21, m_13aHopfenHWert);
    m.Betrag("m_13aSpargelFlaech", 22, m_13aSpargelFlaech);
    m.Betrag("m_13aSpargelHWert", 23, m_13aSpargelHWert);
    m.Betrag("m_13aWeinFlaech", 24, m_13aWeinFlaech);
    m.Betrag("m_13aWeinHWert", 25, m_13aWeinHWert);
    m.Betrag("m_13aGaertnerFlaech", 26, m_13aGaertnerFlaech);
    m.Betrag("m_13aGaertnerHWert", 27, m_13aGaertnerHWert);
    m.Betrag("m_13aSonstigFlaech", 28, m_13aSonstigFlaech);
    m.Betrag("m_13aSonstigHWert", 29, m_13aSonstigHWert);
    m.Betrag("m_13aArt1HWert", 30, m_13aArt1HWert);
    m.Betrag("m_13aArt2HWert", 31, m_13aArt2HWert);
    m.Betrag("m_13aAbbaulandHWert", 32, m_13aAbbaulandHWert);
    m.Betrag("m_13aGeringstFlaech", 33, m_13aGeringstFlaech);
    m.Betrag("m_13aNebenbetriebHWert", 34, m_13aNebenbetriebHWert);
    m.Betrag("m_13aForstwGegenueber", 35, m_13aForstwGegenueber);
    m.Betrag("m_13aForstwPausch", 36, m_13aForstwPausch);
    m.Betrag("m_13aGewVeraeuss", 37, m_13aGewVeraeuss);
    m.Betrag("m_13aGewVeraeussBetrUmst", 38, m_13aGewVeraeussBetrUmst);
    m.Betrag("m_13aEinnDienst", 39, m_13aEinnDienst);
    m.Betrag("m_13aVereinnMietPacht", 40, m_13aVereinnMietPacht);
    m.Betrag("m_13aVerausgPacht", 41, m_13aVerausgPacht);
    m.Betrag("m_13aSchuldzins", 42, m_13aSchuldzins);
    m.Betrag("m_13aZuAbrech", 43, m_13aZuAbrech);
    m.Betrag("m_13aAuflRueck", 44, m_13aAuflRueck);
    // Texts take 1 and 5 to 8, and dates take 1, 3 and 4; these two numberings are separate from
    // each other and from the amounts.
    m.Text("m_Eigentuemer", 1, m_Eigentuemer);
    m.Text("m_FAStNr", 5, m_FAStNr);
    m.Text("m_13aArt1", 6, m_13aArt1);
    m.Text("m_13aArt2", 7, m_13aArt2);
    m.Text("m_13aNebenbetrieb", 8, m_13aNebenbetrieb);
    m.Date("m_BetriebsverpachtungAm", 1, m_BetriebsverpachtungAm);
    m.Date("m_WjBis", 3, m_WjBis);
    m.Date("m_WjVom", 4, m_WjVom);
    // Each pointer passes the class name of its map. Both Wohnung slots and all entries of an
    // array pass the same name, so only the index tells those slots apart.
    m.Pointer("m_pobjEST99LBesondereAngaben", 0, m_pobjEST99LBesondereAngaben, "EST99LBesondereAngaben");
    m.Pointer("m_pobjEST99LNutzungswertWohnung_Selbstgenutzt", 8, m_pobjEST99LNutzungswertWohnung_Selbstgenutzt,
              "EST99LNutzungswertWohnung");
    m.Pointer("m_pobjEST99LNutzungswertWohnung_Altenteiler", 9, m_pobjEST99LNutzungswertWohnung_Altenteiler,
              "EST99LNutzungswertWohnung");
    // Array slots are exchanged one by one, each under its own bracketed name and index: Entnahme
    // [0] and [1] at 10 and 11, Veraeusserung [0] and [1] at 12 and 13.
    m.Pointer("m_pobjEST99LEntnahmeGrundstuecke_Entnahme[0]", 10, m_pobjEST99LEntnahmeGrundstuecke_Entnahme[0],
              "EST99LEntnahmeGrundstuecke");
    m.Pointer("m_pobjEST99LEntnahmeGrundstuecke_Entnahme[1]", 11, m_pobjEST99LEntnahmeGrundstuecke_Entnahme[1],
              "EST99LEntnahmeGrundstuecke");
    m.Pointer("m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[0]", 12,
              m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[0], "EST99LEntnahmeGrundstuecke");
    m.Pointer("m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[1]", 13,
              m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[1], "EST99LEntnahmeGrundstuecke");
    // Slot i of m_pobjEST99LFlaechenAngaben takes index 14 + i, so [0] is at 14 and [14] is at 28.
    m.Pointer("m_pobjEST99LFlaechenAngaben[0]", 14, m_pobjEST99LFlaechenAngaben[0], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[1]", 15, m_pobjEST99LFlaechenAngaben[1], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[2]", 16, m_pobjEST99LFlaechenAngaben[2], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[3]", 17, m_pobjEST99LFlaechenAngaben[3], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[4]", 18, m_pobjEST99LFlaechenAngaben[4], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[5]", 19, m_pobjEST99LFlaechenAngaben[5], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[6]", 20, m_pobjEST99LFlaechenAngaben[6], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[7]", 21, m_pobjEST99LFlaechenAngaben[7], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[8]", 22, m_pobjEST99LFlaechenAngaben[8], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[9]", 23, m_pobjEST99LFlaechenAngaben[9], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[10]", 24, m_pobjEST99LFlaechenAngaben[10], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[11]", 25, m_pobjEST99LFlaechenAngaben[11], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[12]", 26, m_pobjEST99LFlaechenAngaben[12], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[13]", 27, m_pobjEST99LFlaechenAngaben[13], "EST99LFlaechenAngaben");
    m.Pointer("m_pobjEST99LFlaechenAngaben[14]", 28, m_pobjEST99LFlaechenAngaben[14], "EST99LFlaechenAngaben");
    // The _Ehegatte record takes 29 and the _Stpfl record takes 30, the reverse of their order in
    // the header.
    m.Pointer("m_pobjEST99LEinkuenfte_Ehegatte", 29, m_pobjEST99LEinkuenfte_Ehegatte, "EST99LEinkuenfte");
    m.Pointer("m_pobjEST99LEinkuenfte_Stpfl", 30, m_pobjEST99LEinkuenfte_Stpfl, "EST99LEinkuenfte");
    // The third Veraeusserung slot stands at 31, after the Einkuenfte records, instead of next to
    // [1]. Placing it there would move the indices 14 to 30 onto other members.
    m.Pointer("m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[2]", 31,
              m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[2], "EST99LEntnahmeGrundstuecke");
    // The two EST99LNutzung areas are held by value and exchanged with Embedded, and they continue
    // the sub-record numbering at 32 and 33.
    m.Embedded("m_ObstbauLwUnternutz", 32, m_ObstbauLwUnternutz, "EST99LNutzung");
    m.Embedded("m_AlmenUndHutungen", 33, m_AlmenUndHutungen, "EST99LNutzung");
    // The children set uses an index 0 of its own kind, apart from the pointer at index 0.
    m.RefSet("m_objSetEST99Kind", 0, m_objSetEST99Kind, "EST99KindQSet");
    return m.Result();
}
