#pragma once
// One child of the return with its four own-income records, and the child's set classes.
#include "estbase/src/EST99EinnahmenDritter.h"
#include "frame/contract.h"
#include "frame/sets.h"

#include "brunmo/strmfmt.h"
#include "brunmo/windeb.h"

// The kind of calculation and the kind of assessment of a return variant. The values are
// the host's; the module names none of them and passes them on as they come.
enum EST_BERECHNUNGS_ART : int;
enum EST_VERANLAGUNGS_ART : int;

class EST99Stamm;
class EST99StErklAlternative;
class EST991A;

class EST99Kind : public ContractMap<EST99Kind, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99Kind";

    // A new child applies the training allowance in full.
    explicit EST99Kind(PtBase* db);
    EST99Kind(StFormularDimension* record, int existing);
    ~EST99Kind() override;

    int ExchangeData(StDataExchange* x) override;
    // A child has no IsEmpty of its own: the host asks section by section.

    // Loads the record and forgets the values of the last training-allowance calculation;
    // the percentage to apply stays as loaded.
    void Init();

    // Section tests: 1 or 0, nothing changes.
    unsigned short IsFreibetragUebertragenEmpty();
    unsigned short IsHFBEmpty();
    unsigned short IsVerhaeltnisEmpty();
    unsigned short KindHasHaushaltsfreibetrag();
    unsigned short KindHasKinderMitEinkuenften();
    unsigned short KindHasKindschaftsverhaeltnis();
    unsigned short KindHasUebertragungKinderfreibetrag();
    unsigned short KindHasAusbildungsfreibetrag();    // e99kin2.cpp
    unsigned short KindHasKinderbetreuungskosten();   // e99kin2.cpp

    // Calculations. They write their results straight into the members, touch no flag and
    // store nothing: the host stores the child. Run them in this order, since each reads
    // what the one before left: own-income sums, child allowance, training allowance.

    // Derived values and sums of one own-income pair: abfb non-zero the pair of the
    // training allowance, else the pair of the child allowance. Nothing without both records.
    void CalcEinnahmenDritter(int abfb);
    // The employee lump sum of the pair, shared by the months of the period or by the wages.
    // 1 when the months were determined (or only one side has wages), else 0.
    unsigned short CalcEinnahmenDritterWKoNichtSelbst(unsigned short abfb);

    // Share of the child allowance for the months from..to in per cent: 100, 50 or 0.
    double AufteilungNachKindschaftsverhaeltnissen(EST_BERECHNUNGS_ART art, EST_VERANLAGUNGS_ART va, int from,
                                                   int to);
    // Income limit of the year in DM, reduced to the training months of an adult child. The
    // limit must lie strictly above the income: income equal to it, or within floating-point
    // noise of it (CTBetrag::bGleich), gives no allowance.
    double GetGrenzeEinkuenfteFuerKFB();
    // Child allowance of the year in DM; writes m_AnsatzKinderFreibetrag. Reads the stored
    // own-income sums, so CalcEinnahmenDritter(0) has to run first. Months whose flag is set
    // add to flaggedSum; null flags count as all set.
    double GetKinderFreibetrag(EST99Stamm* stamm, EST_BERECHNUNGS_ART art, EST_VERANLAGUNGS_ART va,
                               unsigned short jahresModus, double& flaggedSum, unsigned short* monthFlags);
    double GetKinderFreibetrag(EST99Stamm* stamm, EST_BERECHNUNGS_ART art, EST_VERANLAGUNGS_ART va,
                               unsigned short jahresModus);

    // Household allowance (e99kindhfb.cpp): 1 when this child gives the taxpayer the
    // household allowance. Runs the child allowance in monthly mode first, whatever the
    // answer, unless it is entered by hand. The return variant is not used.
    unsigned short BerechneHFBEinzel(EST99Stamm* stamm, EST99StErklAlternative* variant, EST991A* form,
                                     EST_BERECHNUNGS_ART art, EST_VERANLAGUNGS_ART va);

    // Child benefit of the year in DM. The caller passes the same twelve month counters from
    // child to child (the children counted so far in each month); marks receive 1 for the
    // months in which this child was first or second. Null counters start from zero, null
    // marks are not written. The income test uses the fixed limit of 13020 DM in every month.
    double GetKindergeld(unsigned short* counters, double& firstTwoSum, unsigned short* marks,
                         EST_BERECHNUNGS_ART art, EST_VERANLAGUNGS_ART va);

    // Training allowance (e99kin2.cpp): the maximum of the expense period and the free part
    // of the own income; then the allowance itself into m_ABFBAutomatisch, rounded up. The
    // free part needs the child allowance's m_AnsatzKinderFreibetrag.
    void CalcHoechstbetragABFB();
    void CalculateABFB();
    // Childcare lump sum and costs taken into account (e99kin2.cpp); non-zero selects the
    // cap of 4000 DM a year, zero the cap of 2000 DM.
    void CalculateKinderbetreuungskosten(unsigned short hoechstbetrag4000);

    int m_FormularZeilenNr = 0;
    int m_LfdKinderNr = 0;
    PtString m_Vorname;
    PtString m_AbwFamName;
    PtDate m_Geburtstag;
    double m_AusgezahltesKindergeld = 0.0;
    PtString m_Staat;
    PtString m_Notiz;
    PtString m_Inland;
    PtDate m_InlandVon;
    PtDate m_InlandBis;
    PtDate m_AuslandVon;
    PtDate m_AuslandBis;
    int m_KindschaftsVerhStpfl = 0;     // child relationship to the taxpayer: 1, 2, 3 count, other values none
    int m_KindschaftsVerhEhegatte = 0;  // the same to the spouse
    double m_EmpfUnterhaltsLeistung = 0.0;
    int m_AnsatzKinderFreibetrag = 0;   // share of the child allowance: 2 full, 1 half, 0 none
    int m_AnsatzBeiAusland = 0;         // thirds applied abroad (0 to 3)
    unsigned short m_bKFBManuellAuto = 0;  // non-zero: m_KFBManuell is the child allowance
    double m_KFBManuell = 0.0;
    unsigned short m_KindFreibetragWeniger75vH = 0;  // set: full share despite another person
    unsigned short m_KindFreibetragAusland = 0;
    unsigned short m_KindFreibetragUebertragung = 0;  // set: share 0 (transferred)
    unsigned short m_KindFreibetragAnderer = 0;  // set: full share, wins over the transfer
    PtDate m_KindFreibetragAuslandVon;
    PtDate m_KindFreibetragAuslandBis;
    PtString m_KindschWPersAdresse;
    double m_KindschWPersUnterhGeleistet = 0.0;
    double m_KindschWPersUnterhVerpfl = 0.0;
    unsigned short m_KindschWPersErloschen = 0;  // 1: the relationship to another person ended
    PtDate m_KindschWPersErloschenAm;
    PtDate m_KindschWPersVon;
    PtDate m_KindschWPersBis;
    unsigned short m_KindWohntBeiStpfl = 0;  // 1: lives with the taxpayer (household allowance)
    PtString m_KindWohntBeiSonstigerPers;
    PtDate m_Weiterbildung1Von;
    PtDate m_Weiterbildung1Bis;
    unsigned short m_bBerufsausbildung = 0;
    unsigned short m_bAusbildungsunterbrechnung = 0;
    unsigned short m_bAusbildungsplatz = 0;
    unsigned short m_bFreiwilligesJahr = 0;
    unsigned short m_bArbeitslos = 0;
    unsigned short m_bBehindert = 0;
    unsigned short m_bArbeitslos21Jahre = 0;
    unsigned short m_bBerufsausbildung27Jahre = 0;
    int m_ZiviAnzahlMonate = 0;
    PtString m_ZiviDauer;
    PtString m_ZiviDauer2;
    unsigned short m_bVerheiratet = 0;
    PtDate m_AuswaertigVon;
    PtDate m_AuswaertigBis;
    PtDate m_AufwandBAVon;
    PtDate m_AufwandBABis;
    double m_ABFBAutomatisch = 0.0;
    double m_ABFBManuell = 0.0;
    double m_ABFBAnzusetzenMit = 0.0;  // per cent of the training allowance applied; 100 on a new child
    PtString m_AuswaertigAnschriftKind;
    PtString m_ABFBNotiz;
    // Written by the training-allowance calculation; never stored.
    double m_HoechstbetragABFB = 0.0;
    double m_AnrechnungsfreierBetragABFB = 0.0;
    double m_AnzurechnendeEinkuenfteABFB = 0.0;
    double m_ABFBVorAnteil = 0.0;
    PtDate m_KndBetGemeinsamerHaushVon;
    PtDate m_KndBetGemeinsamerHaushBis;
    PtDate m_KndBetErwerbstaetigVon;
    PtDate m_KndBetErwerbstaetigBis;
    PtDate m_KndBetBehindertVon;
    PtDate m_KndBetBehindertBis;
    PtDate m_KndBetKrankVon;
    PtDate m_KndBetKrankBis;
    PtDate m_KndBetEhegatteErwerbstaetigVon;
    PtDate m_KndBetEhegatteErwerbstaetigBis;
    PtDate m_KndBetEhegatteBehindertVon;
    PtDate m_KndBetEhegatteBehindertBis;
    PtDate m_KndBetEhegatteKrankVon;
    PtDate m_KndBetEhegatteKrankBis;
    PtString m_KndBetNameAnschriftKind;
    PtDate m_KndBetZumHaushaltVon;
    PtDate m_KndBetZumHaushaltBis;
    unsigned short m_KndBetPauschbetrag = 0;
    double m_KndBetPauschBetragHoehe = 0.0;
    double m_KndBetAufwendungen = 0.0;
    double m_KndBetAufwendungenBeruecksichtigt = 0.0;
    PtString m_KndBetAufwendungenArt;
    PtDate m_KndBetDienstleistungenVon;
    PtDate m_KndBetDienstleistungenBis;
    double m_KndBetStFreiAGErsatz = 0.0;
    PtString m_KindschWPersArt;
    unsigned short m_bKeineUebernahmeEinkuenfteInABFB = 0;
    // Own income inside and outside the training period (child allowance) and the period
    // of training costs (training allowance); null while the sub-record is not mapped.
    EST99EinnahmenDritter* m_pobjEST99EinnahmenDritterInnerhZeitraum = nullptr;
    EST99EinnahmenDritter* m_pobjEST99EinnahmenDritterAusserhZeitraum = nullptr;
    EST99EinnahmenDritter* m_pobjEST99EinnahmenABFBInnerhZeitraum = nullptr;
    EST99EinnahmenDritter* m_pobjEST99EinnahmenABFBAusserhZeitraum = nullptr;

protected:
    // A date counts as entered unless it is empty or holds the bare year 1999.
    static bool IsEntered(const PtDate& date);
};

class EST99KindSet : public SubRecordSet<EST99Kind> {
public:
    using SubRecordSet::SubRecordSet;
};
class EST99KindDSet : public ResultSet<EST99Kind> {};
// References to children of the return, held by other records.
class EST99KindQSet : public RefSet<EST99Kind> {};
class EST99KindQOnDemand : public OnDemandRef<EST99Kind> {
public:
    using OnDemandRef::OnDemandRef;
};

// A birth on the first of a month counts as a birth in the month before: 1 January as
// 31 December of the year before, the first of another month as the 20th of the month
// before. Any other date, and any date whose month is not 1 to 12, comes back unchanged.
PtDate GetPseudo99(PtDate const& birth);

// 1 when the record is given and holds an entry; a typed-in 0 counts.
unsigned short HasEinnahmenEinkuenfte(EST99EinnahmenDritter* record);
// Writes the record's values to the debug stream, under the heading when one is given.
void DumpEinnahmenDritter(EST99EinnahmenDritter* record, char const* heading);

// Debug lines of the children's code: source, ", ", line, ": ", label, the values with
// nothing between them, "\n". KindDebugLine writes the start and hands back the stream
// for the values, or null while the stream's level is 0 or below.
inline constexpr const char* kE99KindSource = "estbase\\src\\e99kind";
inline constexpr const char* kE99Kin2Source = "estbase\\src\\e99kin2";
TWinDebOut* KindDebugLine(const char* source, int line, const char* label);
// Text forms of values where a line does not write them through the stream itself.
StrmFmt KindDebugDate(const PtDate& date);
StrmFmt KindDebugAmount(double value);
