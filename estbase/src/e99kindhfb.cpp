// Household allowance of one child.
#include "estbase/src/e99kind.h"
#include "forms/main/EST991A.h"

unsigned short EST99Kind::BerechneHFBEinzel(EST99Stamm* stamm, EST99StErklAlternative*, EST991A* form,
                                            EST_BERECHNUNGS_ART art, EST_VERANLAGUNGS_ART va) {
    // The child allowance first, so that m_AnsatzKinderFreibetrag is current whatever
    // the tests below decide.
    double kfb = m_KFBManuell;
    if (!m_bKFBManuellAuto) {
        unsigned short months[12];
        for (unsigned short& flag : months) flag = 1;
        double flaggedSum = 0.0;
        kfb = GetKinderFreibetrag(stamm, art, va, 0, flaggedSum, months);
    }
    if (static_cast<int>(art) != 3 || static_cast<int>(va) == 2 || !form || kfb == 0.0) return 0;
    // Children assigned to the father, or the other parent's half moved to the taxpayer.
    if (form->m_KinderZuordnVater != 0 || m_KindFreibetragAnderer != 0) return 0;

    const PtString empty;
    if (m_KindschWPersErloschen == 1 && m_KindWohntBeiSonstigerPers == empty) return 1;
    if (m_KindWohntBeiStpfl == 1) return 1;
    if (m_KindschWPersErloschen == 0 && m_KindschWPersAdresse == empty && m_KindWohntBeiSonstigerPers == empty &&
        m_KindWohntBeiStpfl == 0)
        return 1;
    return 0;
}
