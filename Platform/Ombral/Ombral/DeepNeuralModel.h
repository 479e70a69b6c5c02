#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Kelvor::Neural {

// A neural network read from a model file and run on 8-bit frames of one size, on the CPU.
//
// The file must be listed in the model manifest and match its size and SHA-256; its manifest entry says
// how to read it ("kind", "dnn" when absent) and may set "channelOrder" ("BGR" or "RGB"), "layout" ("NCHW"
// or "NHWC"), "mean" (one value or one per channel) and "scale". Without them a three-channel frame goes
// in as blue, green, red, and values are scaled to 0..1 when modelFlag is true, kept at 0..255 otherwise.
// Kind "brisque": the file is a BRISQUE support-vector model, its entry's "range" names the feature-range
// file beside it (listed too), and the one output is a quality score where lower is better (see
// BrisqueQuality in the source and the README's "Models").
// Kind "signature": the file holds the parameters of an image signature (ImageSignature), loaded for
// one-channel frames; the outputs are a first vector of one 0 (no class scores) and the signature. A
// signature with colour cells reads its frames in BGR (FrameChannels), and its entry's "colourValues"
// must name the colour values at the signature's end, so that a reader of the manifest alone knows them.
// A runner that is not a network may take frames at their own aspect: entry option "aspect" set to
// "own", the longer side at most "longerSide" (1024 when absent); see FrameSide.
// Readers of kind "dnn" by file name: ".onnx" and ".dat" ONNX; ".pb" TensorFlow (with a ".pbtxt" of its stem when there
// is one); ".prototxt" Caffe (with a ".caffemodel" of its stem when there is one). Failures are
// Core::CoreException naming the file.
class DeepNeuralModel {
public:
    DeepNeuralModel(std::string const& path, int channels, int width, int height, bool modelFlag);
    ~DeepNeuralModel();
    DeepNeuralModel(DeepNeuralModel const&) = delete;
    DeepNeuralModel& operator=(DeepNeuralModel const&) = delete;

    // Runs the model on one frame of the size given at loading and of FrameChannels: data is its first row,
    // stride the bytes between two rows. A non-empty shape reshapes the input and must hold as many values.
    // Returns every unconnected output of the network, in network order, flattened.
    std::vector<std::vector<float>> Predict(unsigned char const* data, unsigned long stride,
                                            std::vector<unsigned long> const& shape) const;
    // The same on a frame of another size, for a runner with a FrameSide; any other runner takes only
    // the size given at loading.
    std::vector<std::vector<float>> Predict(unsigned char const* data, unsigned long stride, int width, int height,
                                            std::vector<unsigned long> const& shape) const;

    // The longest side of the frames that the runner takes at their own aspect; 0 when it takes frames
    // of the size given at loading only (every network).
    int FrameSide() const;
    // True for a runner that takes whole frames of any size at their own aspect and looks at no more than
    // FrameSide of them itself (BRISQUE: its centre at the frame's own scale, beside the frame's size).
    bool TakesWholeFrames() const;
    // The channels of the frames it reads: those given at loading, but 3 (BGR) for a signature that
    // reads colour.
    int FrameChannels() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Kelvor::Neural
