// The editor itself, without showing it: size rules, children, knobs, painting and tear-down.
// (Its web view finds no usable web engine here and stays hidden.)

#include "EditorTestSupport.h"

#include "core/ParameterIds.h"
#include "core/ProcessorInspector.h"
#include "editor/HumpenflugEditor.h"
#include "editor/MakerLinks.h"

namespace
{
using Inspector = HumpenflugProcessorInspector;

template <typename ComponentType>
std::vector<ComponentType*> childrenOfType (juce::Component& parent)
{
    std::vector<ComponentType*> found;
    for (auto* child : parent.getChildren())
        if (auto* typed = dynamic_cast<ComponentType*> (child))
            found.push_back (typed);
    return found;
}

// The editor as a plug-in wrapper holds it: the processor is told before the editor goes.
struct OpenEditor
{
    explicit OpenEditor (HumpenflugProcessor& p)
        : processor (p), editor (dynamic_cast<HumpenflugEditor*> (p.createEditorAndMakeActive())) {}

    ~OpenEditor()
    {
        processor.editorBeingDeleted (editor.get());
        editor.reset();
    }

    HumpenflugProcessor& processor;
    std::unique_ptr<HumpenflugEditor> editor;
};

class Editor : public ::testing::Test
{
protected:
    HumpenflugProcessor processor;
};

TEST_F (Editor, OpensAtTheStoredWidthUnclampedAndResizesAtFourToThree)
{
    const std::pair<int, int> sizes[] = { { 960, 720 }, { 720, 570 }, { 2400, 1620 }, { 1200, 870 }, { 3000, 1994 }, { 600, 494 } };

    for (const auto& [width, height] : sizes)
    {
        processor.editorWidth = width;
        OpenEditor open (processor);
        ASSERT_NE (open.editor, nullptr);
        EXPECT_EQ (open.editor->getWidth(), width);
        EXPECT_EQ (open.editor->getHeight(), height);
        EXPECT_EQ (processor.editorWidth.load(), width);
        EXPECT_TRUE (open.editor->isResizable());

        auto* constrainer = open.editor->getConstrainer();
        ASSERT_NE (constrainer, nullptr);
        EXPECT_EQ (constrainer->getMinimumWidth(), 720);
        EXPECT_EQ (constrainer->getMinimumHeight(), 570);
        EXPECT_EQ (constrainer->getMaximumWidth(), 2400);
        EXPECT_EQ (constrainer->getMaximumHeight(), 1620);
        EXPECT_DOUBLE_EQ (constrainer->getFixedAspectRatio(), 960.0 / 720.0);
    }
}

TEST_F (Editor, EveryLayoutPassStoresTheWidth)
{
    OpenEditor open (processor);
    open.editor->setSize (1200, 900);
    EXPECT_EQ (processor.editorWidth.load(), 1200);

    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    HumpenflugProcessor restored;
    restored.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (restored.editorWidth.load(), 1200);
}

TEST_F (Editor, HasItsButtonsKnobsAndAHiddenGameView)
{
    OpenEditor open (processor);
    auto& editor = *open.editor;

    const auto buttons = childrenOfType<juce::TextButton> (editor);
    ASSERT_EQ (buttons.size(), 1u);
    EXPECT_EQ (buttons[0]->getButtonText(), "Neu starten");
    EXPECT_EQ (buttons[0]->getTooltip(), juce::String::fromUTF8 ("Guthaben und Würfe auf null, alle Gäste wieder auf die Beine"));
    EXPECT_EQ (buttons[0]->getBounds(), juce::Rectangle<int> (826, 9, 120, 28));

    const auto links = childrenOfType<juce::HyperlinkButton> (editor);
    ASSERT_EQ (links.size(), 1u);
    EXPECT_EQ (links[0]->getButtonText(), hf::makerLinks::homePageHost);
    EXPECT_EQ (links[0]->getURL().toString (false), hf::makerLinks::homePageAddress);
    EXPECT_EQ (links[0]->getTooltip(), "Tolvik Soft im Netz");
    EXPECT_EQ (links[0]->findColour (juce::HyperlinkButton::textColourId).getARGB(), 0xff8fd0ffu);
    EXPECT_EQ (links[0]->getJustificationType(), juce::Justification (juce::Justification::centredRight));
    EXPECT_EQ (links[0]->getBounds(), juce::Rectangle<int> (806, 676, 140, 22));

    const auto views = childrenOfType<HumpenflugEditor::GameView> (editor);
    ASSERT_EQ (views.size(), 1u);
    EXPECT_FALSE (views[0]->isVisible());
    EXPECT_EQ (views[0]->getBounds(), juce::Rectangle<int> (10, 56, 940, 588));

    // Left to right: Musik, Geräusche, Pegel; each label over its knob.
    const auto sliders = childrenOfType<juce::Slider> (editor);
    const auto labels = childrenOfType<juce::Label> (editor);
    ASSERT_EQ (sliders.size(), 3u);
    ASSERT_EQ (labels.size(), 3u);

    struct Knob { const char* caption; const char* tooltip; const char* parameter; int x; };
    const Knob knobs[] = {
        { "Musik", "Lautstärke der Musik", hf::parameterIds::musik, 576 },
        { "Geräusche", "Schlucken, Applaus und Klirren", hf::parameterIds::geraeusche, 650 },
        { "Pegel", "Ausgangspegel des Plugins", hf::parameterIds::pegel, 724 },
    };

    for (size_t i = 0; i < 3; ++i)
    {
        SCOPED_TRACE (knobs[i].parameter);
        auto& slider = *sliders[i];
        auto& label = *labels[i];

        EXPECT_EQ (label.getText(), juce::String::fromUTF8 (knobs[i].caption));
        EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (knobs[i].x, 658, 74, 14));
        EXPECT_EQ (label.getJustificationType(), juce::Justification (juce::Justification::centred));
        EXPECT_EQ (label.findColour (juce::Label::textColourId).getARGB(), 0xff8fd0ffu);

        EXPECT_EQ (slider.getTooltip(), juce::String::fromUTF8 (knobs[i].tooltip));
        EXPECT_EQ (slider.getBounds(), juce::Rectangle<int> (knobs[i].x, 672, 74, 44));
        EXPECT_EQ (slider.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
        EXPECT_EQ (slider.getTextBoxPosition(), juce::Slider::TextBoxBelow);
        EXPECT_FALSE (slider.isTextBoxEditable());
        EXPECT_EQ (slider.getTextBoxWidth(), 70);
        EXPECT_EQ (slider.getTextBoxHeight(), 16);
        EXPECT_EQ (slider.findColour (juce::Slider::textBoxTextColourId).getARGB(), 0xffcfe3ffu);
        EXPECT_EQ (slider.findColour (juce::Slider::textBoxOutlineColourId).getARGB(), 0u);

        // Attached: the knob shows the parameter and moves it.
        auto* parameter = processor.valueTreeState.getParameter (knobs[i].parameter);
        ASSERT_NE (parameter, nullptr);
        const auto range = processor.valueTreeState.getParameterRange (knobs[i].parameter);
        EXPECT_DOUBLE_EQ (slider.getMinimum(), range.start);
        EXPECT_DOUBLE_EQ (slider.getMaximum(), range.end);
        EXPECT_EQ (slider.getTextFromValue (slider.getValue()), parameter->getCurrentValueAsText());

        slider.setValue (range.convertFrom0to1 (0.25f), juce::sendNotificationSync);
        EXPECT_NEAR (parameter->getValue(), 0.25f, 0.01f);
    }
}

TEST_F (Editor, ClosingQueuesTheMusicFadeOut)
{
    {
        OpenEditor open (processor);
        EXPECT_EQ (Inspector::pendingCount (processor), 0);

        // A restart before any page has loaded reaches nothing and changes nothing.
        childrenOfType<juce::TextButton> (*open.editor)[0]->triggerClick();
    }

    const auto queued = Inspector::pendingEvents (processor);
    ASSERT_EQ (queued.size(), 1u);
    EXPECT_EQ (queued[0].type, AudioEvent::musicOff);
    EXPECT_EQ (queued[0].sound, 0);
    EXPECT_EQ (queued[0].gain, 0.0f);
}

TEST_F (Editor, PaintsHeaderLinesFrameAndBadge)
{
    OpenEditor open (processor);
    auto& editor = *open.editor;
    juce::Image image (juce::Image::ARGB, 960, 720, true);
    {
        juce::Graphics g (image);
        editor.paint (g);
    }

    const auto at = [&] (int x, int y) { return image.getPixelAt (x, y).getARGB(); };
    EXPECT_EQ (at (0, 1), 0xffffcf3fu);            // stripe starts gold
    EXPECT_EQ (at (480, 46), 0xff1d3b66u);         // header line
    EXPECT_EQ (at (480, 654), 0xff1d3b66u);        // footer line
    EXPECT_EQ (at (30, 53), 0xff2aa7ffu);          // accent bar over the frame's top edge

    // The white ring of the badge crosses its top edge; the background there is dark navy.
    EXPECT_GT (image.getPixelAt (30, 9).getBrightness(), 0.6f);
    EXPECT_LT (image.getPixelAt (30, 5).getBrightness(), 0.3f);
}
} // namespace
