/*
 * Plays skeletal animations on model instances and turns them into bone matrices. Playing an
 * animation creates a control, stored in a global map under a number that serves as its handle and
 * listed on its instance. Controls store no running time: local time, ease weight and completion
 * are worked out from the instance's clock when asked for, so the clock has to be set before
 * sampling. Sampling blends the weighted controls into a local pose, then chains that pose down
 * the skeleton into world and composite matrices. Freed controls, instances and poses go to spare
 * pools, and whatever takes one out has to reset it.
 */
#include "platform/granny/GrannyInternal.h"
#include "platform/granny/GrannySparePool.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace granny_internal
{
// A weight over a span of the model clock, shaped by a cubic Bezier on four values. The defaults,
// all 1, give a weight of 1 even when the curve is on.
struct SEaseCurve
{
    // While off, the curve counts as 1 whatever its span and values are.
    bool on = false;
    // Both are model clock times, not local animation times, so control speed does not stretch an
    // ease.
    float start = 0.0f, end = 0.0f;
    float values[4] = {1.0f, 1.0f, 1.0f, 1.0f};
};

// One animation playing on one instance. Both are held by plain pointers and read at every
// evaluation, so they have to outlive the control.
struct SControl
{
    granny_model_instance* instance = nullptr;
    const granny_animation* animation = nullptr;
    // Track of each bone of the instance's skeleton, -1 when the animation leaves it alone.
    std::vector<int> trackOfBone;
    // Raw local clock = baseLocal + (model clock - refClock) x speed.
    float refClock = 0.0f;
    // Local time reached at refClock. Changing speed or setting the local clock moves this pair
    // together, which keeps the formula continuous.
    float baseLocal = 0.0f;
    float speed = 1.0f;
    // 0 means loop without end.
    int32_t loopCount = 1;
    SEaseCurve easeIn, easeOut;
    bool hasCompletion = false;
    // Model clock time from which the control counts as complete; read only when hasCompletion is
    // set.
    float completionClock = 0.0f;
    // Lets GrannyFreeCompletedModelControls free the control once it is complete; on its own it
    // frees nothing.
    bool freeOnceUnused = false;
};
} // namespace granny_internal

namespace
{
using granny_internal::CGrannySparePool;
using granny_internal::SControl;
using granny_internal::SControlEntry;
using granny_internal::SEaseCurve;

// Controls are reached through numbered handles that are never reused, so a handle kept after
// its control was freed finds nothing instead of freed memory.
using TControlMap = std::unordered_map<uintptr_t, std::unique_ptr<SControl>>;
// Owns every live control. The controls sit behind unique_ptr, so the raw pointers in the
// instances' lists stay valid when the map rehashes.
TControlMap g_controls;
// Starts at 1 so that a null handle, which reads as number 0, matches no control.
uintptr_t g_nextControl = 1;

// A freed control stays in its map node, both kept for the next control played.
CGrannySparePool<TControlMap::node_type>& SpareControls()
{
    // A function-local static is built on first use, so it does not depend on the order in which
    // globals are initialised.
    static CGrannySparePool<TControlMap::node_type> pool;
    return pool;
}

CGrannySparePool<std::unique_ptr<granny_model_instance>>& SpareInstances()
{
    static CGrannySparePool<std::unique_ptr<granny_model_instance>> pool;
    return pool;
}

CGrannySparePool<std::unique_ptr<granny_world_pose>>& SpareWorldPoses()
{
    static CGrannySparePool<std::unique_ptr<granny_world_pose>> pool;
    return pool;
}

CGrannySparePool<std::unique_ptr<granny_local_pose>>& SpareLocalPoses()
{
    static CGrannySparePool<std::unique_ptr<granny_local_pose>> pool;
    return pool;
}

// An object from the pool still carries the contents of its last use, while a new one is
// default-made. Callers therefore set the fields they rely on in both cases.
template <typename T>
std::unique_ptr<T> TakeOrMake(CGrannySparePool<std::unique_ptr<T>>& pool)
{
    std::unique_ptr<T> object = pool.Take();
    return object ? std::move(object) : std::make_unique<T>();
}

// A control as new, keeping the capacity of its bone list.
void ResetControl(SControl& control)
{
    // Moved out first because assigning a fresh SControl would replace the list, and its storage,
    // with an empty one. The old entries stay in it until GrannyPlayControlledAnimation refills
    // the list.
    std::vector<int> tracks = std::move(control.trackOfBone);
    control = SControl();
    control.trackOfBone = std::move(tracks);
}

// The pointer is only a number in disguise and must never be dereferenced; Find turns it back into
// a control.
granny_control* ToHandle(uintptr_t id)
{
    return reinterpret_cast<granny_control*>(id);
}

// Gives null for a null handle and for a freed control, which is how the handle functions come to
// do nothing on either.
SControl* Find(const granny_control* handle)
{
    const auto it = g_controls.find(reinterpret_cast<uintptr_t>(handle));
    return it == g_controls.end() ? nullptr : it->second.get();
}

// Unwrapped local time, which may be negative or run past the duration. With baseLocal 0, refClock
// 10 and speed 2, a model clock of 11.5 gives 3.0.
float RawLocal(const SControl& c)
{
    return c.baseLocal + (c.instance->Clock - c.refClock) * c.speed;
}

// Tested against the clock each time rather than latched, so setting the model clock back before
// completionClock makes the control incomplete again.
bool IsComplete(const SControl& c)
{
    return c.hasCompletion && c.instance->Clock >= c.completionClock;
}

// Cubic Bezier that starts at v[0] and ends at v[3]. Values 0, 0, 1, 1 at u = 0.5 give 0.375 +
// 0.125 = 0.5.
float Bezier(const float v[4], float u)
{
    const float a = 1.0f - u;
    return a * a * a * v[0] + 3.0f * u * a * a * v[1] + 3.0f * u * u * a * v[2] + u * u * u * v[3];
}

float CurveAt(const SEaseCurve& curve, float clock)
{
    if (!curve.on)
        return 1.0f;
    float u = 1.0f;
    // Outside the span the clamp holds the first or last value. An empty or reversed span becomes
    // a step at its end, which also avoids dividing by zero.
    if (curve.end > curve.start)
        u = std::clamp((clock - curve.start) / (curve.end - curve.start), 0.0f, 1.0f);
    else
        u = clock >= curve.end ? 1.0f : 0.0f;
    return Bezier(curve.values, u);
}

// Ease-in and ease-out multiply, so they may overlap. Completion overrides both and cuts the
// weight to 0 at once.
float Weight(const SControl& c)
{
    if (IsComplete(c))
        return 0.0f;
    return CurveAt(c.easeIn, c.instance->Clock) * CurveAt(c.easeOut, c.instance->Clock);
}

// The animation time the control shows: wrapped while looping, held at the end after the
// last loop, held at the start before it begins.
float SampleTime(const SControl& c, float raw)
{
    const float duration = c.animation->Duration;
    if (duration <= 0.0f || raw <= 0.0f)
        return 0.0f;
    // Tested before the wrap because fmod would turn the exact end into 0. With duration 2 and 3
    // loops, raw 5 shows 1 and raw 6 or more shows 2. A loopCount of 0 skips this test and wraps
    // for ever.
    if (c.loopCount > 0 && raw >= duration * float(c.loopCount))
        return duration;
    return std::fmod(raw, duration);
}

// Removes a control from its instance's list and from the map, then hands the map node to the
// spare pool. It changes instance->Controls, so a caller must not be iterating over that list. An
// unknown number does nothing.
void FreeControlId(uintptr_t id)
{
    const auto it = g_controls.find(id);
    if (it == g_controls.end())
        return;
    // The list is reached through the control, so this comes before the node is given away.
    std::vector<SControlEntry>& list = it->second->instance->Controls;
    list.erase(std::remove_if(list.begin(), list.end(), [id](const SControlEntry& entry) { return entry.id == id; }),
               list.end());
    SpareControls().Give(g_controls.extract(it));
}

// Reads width floats at time t, holding the first key before the curve and the last key after it.
// Key times have to be in ascending order, as the search is binary.
void SampleCurve(const granny_curve& curve, float t, size_t width, float* out)
{
    const size_t keys = curve.Times.size();
    // Leaves out untouched, so the caller's rest value stands for an empty curve or one with too
    // few values.
    if (keys == 0 || curve.Values.size() < keys * width)
        return;
    // Finds the first key strictly later than t, so a time exactly on a key starts the interval at
    // that key.
    const auto upper = std::upper_bound(curve.Times.begin(), curve.Times.end(), t);
    if (upper == curve.Times.begin() || keys == 1)
    {
        std::memcpy(out, curve.Values.data(), width * sizeof(float));
        return;
    }
    if (upper == curve.Times.end())
    {
        std::memcpy(out, curve.Values.data() + (keys - 1) * width, width * sizeof(float));
        return;
    }
    // With keys at 0, 1 and 2 and t = 1.25, b is 2, a is 1 and f becomes 0.25.
    const size_t b = size_t(upper - curve.Times.begin());
    const size_t a = b - 1;
    const float span = curve.Times[b] - curve.Times[a];
    // A step curve holds key a until the next key. A zero span takes the same path rather than
    // dividing by zero.
    const float f = curve.Step || span <= 0.0f ? 0.0f : (t - curve.Times[a]) / span;
    const float* va = curve.Values.data() + a * width;
    const float* vb = curve.Values.data() + b * width;
    // Four values are always treated as a quaternion, stored x, y, z, w while the glm constructor
    // is called with w first. Slerp takes the shorter way round between the two keys.
    if (width == 4)
    {
        glm::quat qa(va[3], va[0], va[1], va[2]), qb(vb[3], vb[0], vb[1], vb[2]);
        const glm::quat q = glm::slerp(qa, qb, f);
        out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
        return;
    }
    for (size_t i = 0; i < width; ++i)
        out[i] = va[i] + (vb[i] - va[i]) * f;
}
} // namespace

// Builds translation x rotation x scale, so scale acts first, along the bone's own axes. An
// orientation of zero length becomes no rotation.
glm::mat4 granny_internal::TransformToMatrix(const granny_transform& t)
{
    const glm::quat q(t.Orientation[3], t.Orientation[0], t.Orientation[1], t.Orientation[2]);
    const glm::quat n = glm::length(q) > 0.0f ? glm::normalize(q) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::mat4 m = glm::mat4_cast(n);
    m[0] *= t.Scale[0];
    m[1] *= t.Scale[1];
    m[2] *= t.Scale[2];
    m[3] = glm::vec4(t.Position[0], t.Position[1], t.Position[2], 1.0f);
    return m;
}

// Starts from the rest transform, so a track that animates only orientation keeps the bone's rest
// position and scale.
granny_transform granny_internal::SampleTrack(const granny_track& track, float seconds, const granny_transform& rest)
{
    granny_transform t = rest;
    SampleCurve(track.Position, seconds, 3, t.Position);
    SampleCurve(track.Orientation, seconds, 4, t.Orientation);
    SampleCurve(track.Scale, seconds, 3, t.Scale);
    return t;
}

void granny_internal::FreeInstanceControls(granny_model_instance* instance)
{
    // From the back, without a copy of the list: freeing a control takes its entries out.
    std::vector<SControlEntry>& list = instance->Controls;
    while (!list.empty())
    {
        // Copied because the list entry may be gone once FreeControlId returns.
        const uintptr_t id = list.back().id;
        FreeControlId(id);
        // An entry whose control is already gone, or belongs to another instance, goes by itself.
        if (!list.empty() && list.back().id == id)
            list.pop_back();
    }
}

// Gives null for a model without a skeleton, so the functions that read Model->Skeleton unchecked
// can rely on it. The caller holds the instance until it passes it to GrannyFreeModelInstance.
granny_model_instance* GrannyInstantiateModel(const granny_model* model)
{
    if (!model || !model->Skeleton)
        return nullptr;
    std::unique_ptr<granny_model_instance> instance = TakeOrMake(SpareInstances());
    // The control list of the instance the next body takes: its record came in at an earlier take.
    if (const std::unique_ptr<granny_model_instance>* next = SpareInstances().Peek(1))
        platform::PrefetchStorage((*next)->Controls);
    instance->Model = model;
    instance->Clock = 0.0f;
    instance->Controls.clear();
    return instance.release();
}

void GrannyFreeModelInstance(granny_model_instance* instance)
{
    if (!instance)
        return;
    // Has to come before the instance is pooled: a control left behind would go on following the
    // clock of whichever body takes the instance next.
    granny_internal::FreeInstanceControls(instance);
    SpareInstances().Give(std::unique_ptr<granny_model_instance>(instance));
}

const granny_skeleton* GrannyGetSourceSkeleton(const granny_model_instance* instance)
{
    return instance && instance->Model ? instance->Model->Skeleton : nullptr;
}

granny_world_pose* GrannyNewWorldPose(int32_t boneCount)
{
    std::unique_ptr<granny_world_pose> pose = TakeOrMake(SpareWorldPoses());
    pose->BoneCount = size_t(std::max(boneCount, 0));
    // Two matrices per bone, its world and its composite, so 4 bones take 8. All start as
    // identity.
    pose->Matrices.assign(2 * pose->BoneCount, glm::mat4(1.0f));
    // The matrices of the pose the next body takes: its record came in at an earlier take.
    if (const std::unique_ptr<granny_world_pose>* next = SpareWorldPoses().Peek(1))
        platform::PrefetchForWrite((*next)->Matrices.data(), (*next)->Matrices.size() * sizeof(glm::mat4));
    return pose.release();
}

void GrannyFreeWorldPose(granny_world_pose* pose)
{
    SpareWorldPoses().Give(std::unique_ptr<granny_world_pose>(pose));
}

int32_t GrannyGetWorldPoseBoneCount(const granny_world_pose* pose)
{
    return pose ? int32_t(pose->BoneCount) : 0;
}

granny_local_pose* GrannyNewLocalPose(int32_t boneCount)
{
    std::unique_ptr<granny_local_pose> pose = TakeOrMake(SpareLocalPoses());
    // Refills every transform with the defaults, so nothing of the pooled pose's last use shows
    // through; a negative count gives an empty pose.
    pose->Transforms.assign(size_t(std::max(boneCount, 0)), granny_transform{});
    return pose.release();
}

void GrannyFreeLocalPose(granny_local_pose* pose)
{
    SpareLocalPoses().Give(std::unique_ptr<granny_local_pose>(pose));
}

int32_t GrannyGetLocalPoseBoneCount(const granny_local_pose* pose)
{
    return pose ? int32_t(pose->Transforms.size()) : 0;
}

// Accumulates weighted transforms per bone, normalises them into the local pose, then builds the
// matrices parent by parent. It reads the clock but does not advance it.
void GrannySampleModelAnimationsAccelerated(granny_model_instance* instance, int32_t boneCount, const float* offset4x4,
                                            granny_local_pose* local, granny_world_pose* world)
{
    if (!instance || !local || !world)
        return;
    const granny_skeleton& skeleton = *instance->Model->Skeleton;
    // The smallest of the four sizes bounds every loop below; bones of the poses beyond it keep
    // their old values.
    const size_t count =
        std::min({size_t(std::max(boneCount, 0)), skeleton.Bones.size(), local->Transforms.size(), world->BoneCount});

    // Weighted sums of every playing control; the rest pose fills what weights leave. The sums
    // live in scratch space kept between calls: a crowd samples every body every frame.
    static thread_local std::vector<glm::vec3> position, scale;
    static thread_local std::vector<glm::quat> orientation;
    static thread_local std::vector<float> total;
    position.assign(count, glm::vec3(0.0f));
    scale.assign(count, glm::vec3(0.0f));
    // Zero, not the identity rotation, since these are sums; an identity start would pull every
    // blend towards no rotation.
    orientation.assign(count, glm::quat(0.0f, 0.0f, 0.0f, 0.0f));
    total.assign(count, 0.0f);
    auto accumulate = [&](size_t bone, const granny_transform& t, float w) {
        glm::quat q(t.Orientation[3], t.Orientation[0], t.Orientation[1], t.Orientation[2]);
        // q and -q are the same rotation, but summed with opposite signs they would cancel out.
        // The first contribution is taken as it is and later ones are flipped to its side.
        if (total[bone] > 0.0f && glm::dot(orientation[bone], q) < 0.0f)
            q = -q;
        position[bone] += w * glm::vec3(t.Position[0], t.Position[1], t.Position[2]);
        scale[bone] += w * glm::vec3(t.Scale[0], t.Scale[1], t.Scale[2]);
        orientation[bone] = glm::quat(orientation[bone].w + w * q.w, orientation[bone].x + w * q.x,
                                      orientation[bone].y + w * q.y, orientation[bone].z + w * q.z);
        total[bone] += w;
    };
    for (const SControlEntry& entry : instance->Controls)
    {
        const SControl& control = *entry.control;
        const float w = Weight(control);
        // Skips eased-out and completed controls before any curve is sampled, and keeps negative
        // weights out of the sums.
        if (w <= 0.0f)
            continue;
        const float t = SampleTime(control, RawLocal(control));
        for (size_t bone = 0; bone < count; ++bone)
        {
            const granny_transform& rest = skeleton.Bones[bone].LocalTransform;
            // A bone without a track still adds its rest transform at this control's weight, so a
            // control that leaves a bone alone holds it at rest instead of giving it up to the
            // other controls.
            const int track = bone < control.trackOfBone.size() ? control.trackOfBone[bone] : -1;
            accumulate(
                bone,
                track < 0 ? rest : granny_internal::SampleTrack(control.animation->Tracks[size_t(track)], t, rest), w);
        }
    }
    for (size_t bone = 0; bone < count; ++bone)
    {
        // A single control at weight 0.25 with x = 4 over a rest x of 0 is topped up with 0.75 of
        // rest, giving x = 1. Two controls at weight 1 total 2 and are averaged by the division
        // below. The top-up also means that division never meets a zero total.
        if (total[bone] < 1.0f)
            accumulate(bone, skeleton.Bones[bone].LocalTransform, 1.0f - total[bone]);
        granny_transform& out = local->Transforms[bone];
        const glm::vec3 p = position[bone] / total[bone];
        const glm::vec3 s = scale[bone] / total[bone];
        // Needs no division by the total, since normalising removes any common scale.
        const glm::quat q = glm::normalize(orientation[bone]);
        for (int a = 0; a < 3; ++a)
            out.Position[a] = p[a], out.Scale[a] = s[a];
        out.Orientation[0] = q.x, out.Orientation[1] = q.y, out.Orientation[2] = q.z, out.Orientation[3] = q.w;
    }

    const glm::mat4 offset = offset4x4 ? granny_internal::FromData(offset4x4) : glm::mat4(1.0f);
    for (size_t bone = 0; bone < count; ++bone)
    {
        const int parent = skeleton.Bones[bone].ParentIndex;
        const glm::mat4 localMatrix = granny_internal::TransformToMatrix(local->Transforms[bone]);
        // Parents come before children in the skeleton, so the parent's world matrix was written
        // earlier in this same loop. Any other parent index, such as -1, marks a root and takes
        // the offset instead.
        const glm::mat4& parentWorld = parent >= 0 && size_t(parent) < bone ? world->World(size_t(parent)) : offset;
        world->World(bone) = parentWorld * localMatrix;
        // The inverse world matrix applies first, taking a vertex from model space into the bone's
        // space, and the posed world matrix then carries it to its new place.
        world->Composite(bone) = world->World(bone) * granny_internal::FromData(skeleton.Bones[bone].InverseWorld4x4);
    }
}

const float* GrannyGetWorldPose4x4(const granny_world_pose* pose, int32_t bone)
{
    if (!pose || bone < 0 || size_t(bone) >= pose->BoneCount)
        return nullptr;
    return granny_internal::Data(pose->World(size_t(bone)));
}

const float* GrannyGetWorldPoseComposite4x4(const granny_world_pose* pose, int32_t bone)
{
    if (!pose || bone < 0 || size_t(bone) >= pose->BoneCount)
        return nullptr;
    return granny_internal::Data(pose->Composite(size_t(bone)));
}

const float* GrannyGetWorldPoseComposite4x4Array(const granny_world_pose* pose)
{
    // An empty pose has no bone 0 whose matrix could be addressed.
    if (!pose || pose->BoneCount == 0)
        return nullptr;
    return granny_internal::Data(pose->Composite(0));
}

// The first bone of that name wins. On failure boneIndex is left unwritten; it may be null when
// only the bone's presence matters.
bool GrannyFindBoneByName(const granny_skeleton* skeleton, const char* name, int32_t* boneIndex)
{
    if (!skeleton || !name)
        return false;
    for (size_t i = 0; i < skeleton->Bones.size(); ++i)
        if (skeleton->Bones[i].Name == name)
        {
            if (boneIndex)
                *boneIndex = int32_t(i);
            return true;
        }
    return false;
}

// Moves every control of the instance at once, since their local times, eases and completion all
// derive from this clock.
void GrannySetModelClock(granny_model_instance* instance, float seconds)
{
    if (instance)
        instance->Clock = seconds;
}

float GrannyGetModelClock(const granny_model_instance* instance)
{
    return instance ? instance->Clock : 0.0f;
}

// Frees only controls that are both complete and marked by GrannyFreeControlOnceUnused; other
// completed ones stay listed at weight 0.
void GrannyFreeCompletedModelControls(granny_model_instance* instance)
{
    if (!instance)
        return;
    const auto completed = [](const SControlEntry& entry) {
        return entry.control->freeOnceUnused && IsComplete(*entry.control);
    };
    // Most frames complete nothing: the list is copied only when a control goes.
    if (std::none_of(instance->Controls.begin(), instance->Controls.end(), completed))
        return;
    // FreeControlId erases from instance->Controls, which would invalidate iterators into the list
    // itself.
    const std::vector<SControlEntry> entries = instance->Controls;
    for (const SControlEntry& entry : entries)
        if (completed(entry))
            FreeControlId(entry.id);
}

int32_t GrannyGetModelControlCount(const granny_model_instance* instance)
{
    return instance ? int32_t(instance->Controls.size()) : 0;
}

// Starts an animation at local time 0 when the model clock reads startSeconds, with speed 1, one
// loop and no easing. Before that moment raw time is negative and the control shows the
// animation's start, already at full weight.
granny_control* GrannyPlayControlledAnimation(float startSeconds, const granny_animation* animation,
                                              granny_model_instance* instance)
{
    if (!animation || !instance)
        return nullptr;
    const uintptr_t id = g_nextControl++;
    SControl* control = nullptr;
    if (TControlMap::node_type node = SpareControls().Take())
    {
        // An extracted node allows its key to be changed, so it returns to the map under a new
        // number and old handles to this control still find nothing.
        node.key() = id;
        control = node.mapped().get();
        // Clears the last use's easing, completion and speed, which would otherwise carry over
        // into this control.
        ResetControl(*control);
        g_controls.insert(std::move(node));
        // The nodes came in at earlier takes, the controls they point at did not: the control of
        // the node after next is asked for now, the bone list of the next one, whose control was
        // asked for at the last take.
        if (const TControlMap::node_type* later = SpareControls().Peek(2))
            platform::PrefetchForWrite(later->mapped().get(), sizeof(SControl));
        if (const TControlMap::node_type* next = SpareControls().Peek(1))
            platform::PrefetchStorage(next->mapped()->trackOfBone);
    }
    else
    {
        control = g_controls.emplace(id, std::make_unique<SControl>()).first->second.get();
    }
    control->instance = instance;
    control->animation = animation;
    control->refClock = startSeconds;
    const granny_skeleton& skeleton = *instance->Model->Skeleton;
    // Sized to the whole skeleton with -1 throughout, which overwrites the tracks a reused list
    // still holds.
    control->trackOfBone.assign(skeleton.Bones.size(), -1);
    for (size_t track = 0; track < animation->Tracks.size(); ++track)
    {
        int32_t bone = 0;
        // Tracks whose name matches no bone are dropped, and the first of several tracks for one
        // bone is kept.
        if (GrannyFindBoneByName(&skeleton, animation->Tracks[track].Name.c_str(), &bone) &&
            control->trackOfBone[size_t(bone)] < 0)
            control->trackOfBone[size_t(bone)] = int(track);
    }
    instance->Controls.push_back({id, control});
    return ToHandle(id);
}

void GrannySetControlSpeed(granny_control* handle, float speed)
{
    if (SControl* c = Find(handle))
    {
        // Rebases before the speed changes, so local time does not jump. Started at clock 10 with
        // speed 1 and slowed to 0.5 at clock 12, the control keeps local time 2 and reaches 3 at
        // clock 14; without the rebase it would read 2 there. RawLocal uses the old refClock and
        // speed, so this line comes first.
        c->baseLocal = RawLocal(*c);
        c->refClock = c->instance->Clock;
        c->speed = speed;
    }
}

float GrannyGetControlSpeed(const granny_control* handle)
{
    const SControl* c = Find(handle);
    return c ? c->speed : 0.0f;
}

// Negative counts become 0, which loops without end.
void GrannySetControlLoopCount(granny_control* handle, int32_t loopCount)
{
    if (SControl* c = Find(handle))
        c->loopCount = std::max(loopCount, 0);
}

int32_t GrannyGetControlLoopCount(const granny_control* handle)
{
    const SControl* c = Find(handle);
    return c ? c->loopCount : 0;
}

// Only switches the curve; its span and values are kept for when it is turned on again.
void GrannySetControlEaseIn(granny_control* handle, bool on)
{
    if (SControl* c = Find(handle))
        c->easeIn.on = on;
}

void GrannySetControlEaseOut(granny_control* handle, bool on)
{
    if (SControl* c = Find(handle))
        c->easeOut.on = on;
}

// Does not turn the curve on; that takes GrannySetControlEaseIn.
void GrannySetControlEaseInCurve(granny_control* handle, float startSeconds, float endSeconds, float v0, float v1,
                                 float v2, float v3)
{
    if (SControl* c = Find(handle))
    {
        c->easeIn.start = startSeconds, c->easeIn.end = endSeconds;
        c->easeIn.values[0] = v0, c->easeIn.values[1] = v1, c->easeIn.values[2] = v2, c->easeIn.values[3] = v3;
    }
}

// The last value holds after endSeconds, but the control is not complete then. Ending it also
// takes GrannyCompleteControlAt.
void GrannySetControlEaseOutCurve(granny_control* handle, float startSeconds, float endSeconds, float v0, float v1,
                                  float v2, float v3)
{
    if (SControl* c = Find(handle))
    {
        c->easeOut.start = startSeconds, c->easeOut.end = endSeconds;
        c->easeOut.values[0] = v0, c->easeOut.values[1] = v1, c->easeOut.values[2] = v2, c->easeOut.values[3] = v3;
    }
}

// Takes a model clock time; one already passed completes the control at once. Nothing clears it
// until the control is freed and reused.
void GrannyCompleteControlAt(granny_control* handle, float seconds)
{
    if (SControl* c = Find(handle))
    {
        c->hasCompletion = true;
        c->completionClock = seconds;
    }
}

// Without a completion time a control is never complete, so this leaves it playing even after its
// last loop.
void GrannyFreeControlIfComplete(granny_control* handle)
{
    const SControl* c = Find(handle);
    if (c && IsComplete(*c))
        FreeControlId(reinterpret_cast<uintptr_t>(handle));
}

void GrannyFreeControlOnceUnused(granny_control* handle)
{
    if (SControl* c = Find(handle))
        c->freeOnceUnused = true;
}

// Frees at once, complete or not. A second call finds no such number and does nothing.
void GrannyFreeControl(granny_control* handle)
{
    FreeControlId(reinterpret_cast<uintptr_t>(handle));
}

bool GrannyControlIsComplete(const granny_control* handle)
{
    const SControl* c = Find(handle);
    // A freed control counts as complete, so code waiting for the end need not check that the
    // control still exists.
    return !c || IsComplete(*c);
}

bool GrannyControlIsLive(const granny_control* handle)
{
    return Find(handle) != nullptr;
}

// Length of one pass in local time, with neither speed nor loop count applied.
float GrannyGetControlLocalDuration(const granny_control* handle)
{
    const SControl* c = Find(handle);
    return c ? c->animation->Duration : 0.0f;
}

// Moves both halves of the time base, so the control continues from seconds at its present speed.
void GrannySetControlRawLocalClock(granny_control* handle, float seconds)
{
    if (SControl* c = Find(handle))
    {
        c->baseLocal = seconds;
        c->refClock = c->instance->Clock;
    }
}

// Unwrapped, so a looping control can report more than its duration.
float GrannyGetControlRawLocalClock(const granny_control* handle)
{
    const SControl* c = Find(handle);
    return c ? RawLocal(*c) : 0.0f;
}

float GrannyGetControlEffectiveWeight(const granny_control* handle)
{
    const SControl* c = Find(handle);
    return c ? Weight(*c) : 0.0f;
}

// The clock has to be at the end of the step already, as the motion is measured backwards over
// seconds. Without an instance the matrix is copied through unchanged.
void GrannyUpdateModelMatrix(const granny_model_instance* instance, float seconds, const float* in4x4, float* out4x4)
{
    if (!in4x4 || !out4x4)
        return;
    glm::mat4 m = granny_internal::FromData(in4x4);
    if (instance)
    {
        glm::vec3 displacement(0.0f);
        for (const SControlEntry& entry : instance->Controls)
        {
            const SControl& c = *entry.control;
            const float w = Weight(c);
            // Root motion comes from bone 0 alone; a control without a track for it adds nothing.
            if (w <= 0.0f || c.trackOfBone.empty() || c.trackOfBone[0] < 0)
                continue;
            const granny_track& track = c.animation->Tracks[size_t(c.trackOfBone[0])];
            const granny_transform& rest = instance->Model->Skeleton->Bones[0].LocalTransform;
            auto at = [&](float t) {
                const granny_transform sampled = granny_internal::SampleTrack(track, t, rest);
                return glm::vec3(sampled.Position[0], sampled.Position[1], sampled.Position[2]);
            };
            const float raw = RawLocal(c);
            const float t1 = SampleTime(c, raw);
            // The step is scaled by speed because seconds counts model time and raw counts local
            // time.
            const float t0 = SampleTime(c, raw - seconds * c.speed);
            // A loop boundary crossed in the step: the end of the old loop plus the start of the new.
            const glm::vec3 d = t1 >= t0 ? at(t1) - at(t0) : (at(c.animation->Duration) - at(t0)) + (at(t1) - at(0.0f));
            displacement += w * d;
        }
        // The upper 3x3 part turns and scales the displacement into the matrix's outer space. Only
        // the translation column changes, so the root's rotation is not carried over.
        m[3] += glm::vec4(glm::mat3(m) * displacement, 0.0f);
    }
    // Written from a local copy at the very end, so in4x4 and out4x4 may be the same array.
    std::memcpy(out4x4, granny_internal::Data(m), 16 * sizeof(float));
}
