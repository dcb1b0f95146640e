/*
 * Declares the object record of Anlage FW as a dimension map, with constructors for a new and a
 * given record, the exchange and the emptiness test. Its members are marks, counts, amounts,
 * percentages, two texts and six dates. Two asset pointers, which start as null, and a set of
 * spreading records hang below it. Marks are unsigned short, counts and case codes are int, and
 * amounts and percentages are double.
 */
#pragma once
// The object record of Anlage FW: the property for which home-ownership support is
// claimed, with its two assets and its spreading records.
#include "forms/property/EST9982ab.h"
#include "forms/property/EST99Wirtschaftsgut.h"

class EST99FW10e : public ContractMap<EST99FW10e, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99FW10e";

    explicit EST99FW10e(PtBase* db);
    explicit EST99FW10e(StFormularDimension* record);
    ~EST99FW10e() override;

    int ExchangeData(StDataExchange* x) override;
    // Empty while the tested members are zero and each asset is absent or empty.
    int IsEmpty() override;

    PtString m_Eigentuemer;
    unsigned short m_NutzungDauerwohnen = 0;
    unsigned short m_NutzungFerienwohnung = 0;
    unsigned short m_Eigentumswohnung = 0;
    unsigned short m_AnderesHaus = 0;
    int m_AnderesHausAnzahlWohnungen = 0;
    int m_AnderesHausEigengenutzt = 0;
    unsigned short m_BauEigengenWohnung = 0;
    unsigned short m_BauUeberlWohnung = 0;
    // Each of these dates counts for IsEmpty when it differs from a default PtDate.
    PtDate m_KaufvertragVom;
    PtDate m_BauantragVom;
    PtDate m_BaubeginnAm;
    PtDate m_AngeschafftAm;
    PtDate m_FertiggestelltAm;
    PtDate m_UeberlassenAb;
    int m_NutzflaecheHaus = 0;
    unsigned short m_BetragFuerFolgeObjekt = 0;
    unsigned short m_WohnsitzVerlegung = 0;
    // Areas are whole numbers held as int and exchanged through the shared Int and UShort index
    // run.
    int m_FlaecheWohnung = 0;
    int m_WohnungFremdNutzung = 0;
    double m_AbzugsBetragWieVorjahr10e = 0.0;
    unsigned short m_AbzugsBetragWieVorjahr10eKreuz = 0;
    unsigned short m_NachBesBerechnungKreuz = 0;
    double m_AKHKGrundGesamt = 0.0;
    double m_NachtraeglAKHKGrundGesamt = 0.0;
    double m_AKHKGebaeude = 0.0;
    double m_NachtraeglAKHKGebaeude = 0.0;
    unsigned short m_Zusammenstellung = 0;
    unsigned short m_Vorgelegt = 0;
    unsigned short m_Beigefuegt = 0;
    double m_AnteilEigengenWohnung = 0.0;
    double m_AnteilFremdgenutzt = 0.0;
    PtString m_ArtFremdnutzung;
    unsigned short m_AbzugsBetrag6vH = 0;
    unsigned short m_AbzugsBetrag5vH = 0;
    // Named like an amount, but exchanged through Prozent slot 1, just as m_NachhAbzugsBetragvH
    // uses slot 0.
    double m_AbzugsBetrag15bBerlinFG = 0.0;
    double m_NachhAbzugsBetrag = 0.0;
    double m_NachhAbzugsBetragvH = 0.0;
    double m_NachholungImVj = 0.0;
    double m_AnspruchGenommen = 0.0;
    double m_InAnspruchGenommen = 0.0;
    double m_AbzugsBetragWieVorjahr = 0.0;
    unsigned short m_AbzugsBetragWieVorjahrKreuz = 0;
    double m_Aufwendungen10f = 0.0;
    double m_HKNach10h = 0.0;
    double m_SchuldZinsen = 0.0;
    double m_Damnum = 0.0;
    double m_GeldbeschaffungsKosten = 0.0;
    double m_ErweiterterSchuldzinsAbzug = 0.0;
    double m_ErhaltungsAufwendungen = 0.0;
    double m_AndereErhaltungsAufwendungen = 0.0;
    // An int code tested by IsEmpty; any value other than 0 fills the record.
    int m_FallArt10e = 0;
    double m_VortragBaukindergeld = 0.0;
    double m_VortragAbzSchuldzinsen = 0.0;
    double m_AufwSchuldzinsen1 = 0.0;
    double m_AufwSchuldzinsen2 = 0.0;
    double m_AufwSchuldzinsen3 = 0.0;
    double m_AufwSchuldzinsen4 = 0.0;
    double m_HKProzentNach10h = 0.0;  // a percentage held as an amount
    unsigned short m_AntragEHZ = 0;
    unsigned short m_VorkostenpauschaleEHZ = 0;
    double m_Erhaltungsaufw10i = 0.0;
    double m_AnteilErhaltungsaufw10i = 0.0;
    unsigned short m_bAlleineigentum = 0;
    unsigned short m_bMiteigentum = 0;
    double m_NachholungFix = 0.0;
    // Both start null, and IsEmpty treats a null asset and an empty one the same way.
    EST99Wirtschaftsgut* m_pobjUnbewWirtschaftgut = nullptr;
    EST99Wirtschaftsgut* m_pobjUnbewWirtschaftgut10h = nullptr;
    // Exchanged as set slot 0; no number of rows in it changes the IsEmpty result.
    EST9982abSet m_objSetEST9982ab;
};
