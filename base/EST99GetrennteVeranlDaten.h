#pragma once
// The split value for separate assessment: a total and the spouse's share; the
// taxpayer's share is the difference. Held by value in several records.
#include "frame/contract.h"
#include "frame/sets.h"

class EST99GetrennteVeranlDaten : public ContractMap<EST99GetrennteVeranlDaten, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99GetrennteVeranlDaten";

    explicit EST99GetrennteVeranlDaten(PtBase* db);
    EST99GetrennteVeranlDaten(StFormularDimension* record, int existing);
    EST99GetrennteVeranlDaten();  // unbound until the holder's exchange binds it
    // A copy holds the amounts only and is bound to no record.
    EST99GetrennteVeranlDaten(const EST99GetrennteVeranlDaten& other);
    EST99GetrennteVeranlDaten& operator=(const EST99GetrennteVeranlDaten& other);
    ~EST99GetrennteVeranlDaten() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override;

    void InitEmbedded() { Init(); }

    double Gesamt(double x);
    double Gesamt() const { return m_Gesamt; }
    double Ehegatte(double x);
    double Ehegatte() const { return m_Ehegatte; }
    double Stpfl() const { return CalcStpfl(); }
    void DelEhegatte();
    // Moves an older single amount into an empty split value (or always, with force).
    double TakeOverSum(double& older, unsigned short force);

    double m_Gesamt = 0.0;
    double m_Ehegatte = 0.0;

protected:
    double CalcStpfl() const { return m_Gesamt - m_Ehegatte; }
    void Validate();
};

class EST99GetrennteVeranlDatenSet : public SubRecordSet<EST99GetrennteVeranlDaten> {
    using SubRecordSet::SubRecordSet;
};
class EST99GetrennteVeranlDatenDSet : public ResultSet<EST99GetrennteVeranlDaten> {};
