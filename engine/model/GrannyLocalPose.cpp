/*
 * Keeps one runtime pose that grows on demand; a larger request frees the old pose first, losing
 * its contents.
 */
#include "model/GrannyLocalPose.h"

void CGrannyLocalPose::Reserve(int32_t boneCount)
{
    if (m_pgrnLocalPose && m_boneCount >= boneCount)
        return;
    Destroy();
    m_pgrnLocalPose = GrannyNewLocalPose(boneCount);
    m_boneCount = boneCount;
}

void CGrannyLocalPose::Destroy()
{
    if (m_pgrnLocalPose)
        GrannyFreeLocalPose(m_pgrnLocalPose);
    m_pgrnLocalPose = nullptr;
    m_boneCount = 0;
}
