#ifndef DRALOSDK_POSTPROCESSING_H
#define DRALOSDK_POSTPROCESSING_H

namespace DraloSdk {

// The decoder's picture post-processing. Host layer: values kept in memory
// and journalled. Safe from any thread.
class PostProcessing
{
public:
    static PostProcessing *instance();

    void setDeblockingMode(int mode);
    int deblockingMode() const;
    void setIQIFilterPreset(int filter, int preset);
    int currentIQIFilterPreset(int filter) const;
    void enableIQIDemoMode(bool enable);

    PostProcessing(const PostProcessing &) = delete;
    PostProcessing &operator=(const PostProcessing &) = delete;

private:
    PostProcessing() = default;
};

} // namespace DraloSdk

#endif // DRALOSDK_POSTPROCESSING_H
