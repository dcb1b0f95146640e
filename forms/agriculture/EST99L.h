/*
 * Declares the Anlage L map: a ContractMap over FormularMapBase with two constructors, one on a
 * database and one on an existing StFormular, and an ExchangeData that binds each field below to
 * its record by kind and index. Flags, integers and amounts start at zero, and every sub-record
 * pointer starts as nullptr.
 */
#pragma once
// Anlage L: income from agriculture and forestry. The form carries its own entries and owns
// the maps of 25 sub-records, two areas by value and a reference set of the return's children.
#include "estbase/src/e99kind.h"
#include "forms/agriculture/EST99LBesondereAngaben.h"
#include "forms/agriculture/EST99LEinkuenfte.h"
#include "forms/agriculture/EST99LEntnahmeGrundstuecke.h"
#include "forms/agriculture/EST99LFlaechenAngaben.h"
#include "forms/agriculture/EST99LNutzung.h"
#include "forms/agriculture/EST99LNutzungswertWohnung.h"

class EST99L : public ContractMap<EST99L, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99L";

    explicit EST99L(PtBase* db);
    explicit EST99L(StFormular* record);
    ~EST99L() override;

    int ExchangeData(StDataExchange* x) override;

    // Declared in the record's historic order, which fixes the order of construction.
    PtDate m_WjVom;
    // In ExchangeData, m_WjBis is date 3 and m_WjVom, declared above it, is date 4.
    PtDate m_WjBis;
    double m_Gewinn4Abs1Oder3FolgeWj = 0.0;
    double m_Gewinn4Abs1Oder3Wj = 0.0;
    // m_Mitunternehmer is exchanged at integer index 29, not next to its neighbours here; see
    // ExchangeData.
    unsigned short m_Mitunternehmer = 0;
    unsigned short m_GesonderterFeststellung = 0;
    PtString m_FAStNr;
    double m_FreibetragGewinnNichtBerlin = 0.0;
    unsigned short m_EinkuenfteHolznutzung = 0;
    double m_PrivatGebuchterTeil = 0.0;
    unsigned short m_Antrag13aKennzeichen = 0;
    unsigned short m_Antrag13aBVVergleich = 0;
    unsigned short m_Antrag13aAufzeichnungBV = 0;
    PtDate m_BetriebsverpachtungAm;
    unsigned short m_GanzVerpachtet = 0;
    unsigned short m_ParzelleVerpachtet = 0;
    unsigned short m_StillgelegtNachFELEG = 0;
    unsigned short m_Gewinnuebertragung6b = 0;
    unsigned short m_AntragAnlageWabVj1 = 0;
    unsigned short m_AntragAnlageWabVj = 0;
    PtString m_Eigentuemer;
    int m_ZahlderTage = 0;
    unsigned short m_bErwerberUN = 0;
    double m_BAGemindertUm = 0.0;
    unsigned short m_bKeinViehUeberbestand = 0;
    unsigned short m_bKfzKostenPauschal = 0;
    unsigned short m_bKfzKostenEinzelnachweis = 0;
    int m_AnzahlKFZ = 0;
    int m_AnzahlKFZPrivat = 0;
    int m_AnzahlPrivatnutzer = 0;
    double m_Listenpreis = 0.0;
    double m_ProdAufgRGrund = 0.0;
    double m_ProdAufgRZuschl = 0.0;
    double m_PauschHolzverkauf = 0.0;
    double m_PauschUebrigeHolz = 0.0;
    double m_PauschUebrigeForst = 0.0;
    int m_13aJahr = 0;
    int m_13aMonate = 0;
    double m_13aLWNutzFlaech = 0.0;
    double m_13aLWNutzHWert = 0.0;
    double m_13aHopfenFlaech = 0.0;
    double m_13aHopfenHWert = 0.0;
    double m_13aSpargelFlaech = 0.0;
    double m_13aSpargelHWert = 0.0;
    double m_13aWeinFlaech = 0.0;
    double m_13aWeinHWert = 0.0;
    double m_13aGaertnerFlaech = 0.0;
    double m_13aGaertnerHWert = 0.0;
    double m_13aSonstigFlaech = 0.0;
    double m_13aSonstigHWert = 0.0;
    PtString m_13aArt1;
    double m_13aArt1HWert = 0.0;
    PtString m_13aArt2;
    double m_13aArt2HWert = 0.0;
    double m_13aAbbaulandHWert = 0.0;
    double m_13aGeringstFlaech = 0.0;
    PtString m_13aNebenbetrieb;
    double m_13aNebenbetriebHWert = 0.0;
    double m_13aForstwGegenueber = 0.0;
    double m_13aForstwPausch = 0.0;
    double m_13aGewVeraeuss = 0.0;
    double m_13aGewVeraeussBetrUmst = 0.0;
    double m_13aEinnDienst = 0.0;
    unsigned short m_b13aAuflRueck6c = 0;
    unsigned short m_b13aAuflRueckErsatz = 0;
    double m_13aAuflRueck = 0.0;
    double m_13aVereinnMietPacht = 0.0;
    double m_13aVerausgPacht = 0.0;
    double m_13aSchuldzins = 0.0;
    double m_13aZuAbrech = 0.0;
    // Held by value, so both areas are built together with the form and are exchanged with
    // Embedded at 32 and 33, unlike the pointer sub-records.
    EST99LNutzung m_ObstbauLwUnternutz;
    EST99LNutzung m_AlmenUndHutungen;
    // Exchanged at 30 (_Stpfl) and 29 (_Ehegatte).
    EST99LEinkuenfte* m_pobjEST99LEinkuenfte_Stpfl = nullptr;
    EST99LEinkuenfte* m_pobjEST99LEinkuenfte_Ehegatte = nullptr;
    // The EST99KindQSet type comes from e99kind.h; the set is exchanged with RefSet rather than as
    // a sub-record.
    EST99KindQSet m_objSetEST99Kind;
    // The braces set all 15 slots to nullptr; slot i is exchanged at index 14 + i.
    EST99LFlaechenAngaben* m_pobjEST99LFlaechenAngaben[15] = {};
    // Slots [0] and [1] go to indices 12 and 13, and slot [2] goes to 31.
    EST99LEntnahmeGrundstuecke* m_pobjEST99LEntnahmeGrundstuecke_Veraeusserung[3] = {};
    // Exchanged at 10 and 11.
    EST99LEntnahmeGrundstuecke* m_pobjEST99LEntnahmeGrundstuecke_Entnahme[2] = {};
    EST99LNutzungswertWohnung* m_pobjEST99LNutzungswertWohnung_Altenteiler = nullptr;
    EST99LNutzungswertWohnung* m_pobjEST99LNutzungswertWohnung_Selbstgenutzt = nullptr;
    // Exchanged at sub-record index 0, the only index in use below 8.
    EST99LBesondereAngaben* m_pobjEST99LBesondereAngaben = nullptr;
};
