// Lets the C++ tests ask the Ink toolchain. Prints to standard output:
//   compile STORY.ink    the compiled story
//   replay WALKS.json    what inkjs does on the walks that InkjsTest.cpp recorded
import { readFileSync } from 'node:fs';
import { Story } from 'inkjs/full';
import { compileInk } from '../../tools/pack/CompileInk.mjs';

function open(json) {
  const story = new Story(json);
  story.allowExternalFunctionFallbacks = true;
  return story;
}

function takeStep(story, choice) {
  if (choice !== null) story.ChooseChoiceIndex(choice);
  const text = story.Continue();
  const choices = story.currentChoices.map((offered) => offered.text);
  return { text, choices, canContinue: story.canContinue };
}

function replay({ json, walks }) {
  const loader = open(json);
  const stepFrom = (state, choice) => {
    loader.state.LoadJson(state);
    return takeStep(loader, choice);
  };
  return walks.map((walk) => {
    const story = open(json);
    return walk.map(({ state, choice }) => {
      const ownState = story.state.toJson();
      try {
        const straight = takeStep(story, choice);
        return { state: ownState, straight, fromOwnState: stepFrom(ownState, choice), fromOurState: stepFrom(state, choice) };
      } catch (error) {
        return { state: ownState, straight: error.message };
      }
    });
  });
}

const [command, file] = process.argv.slice(2);
try {
  process.stdout.write(command === 'compile' ? compileInk(file) : JSON.stringify(replay(JSON.parse(readFileSync(file, 'utf8')))));
} catch (error) {
  process.stdout.write(error.message);
  process.exitCode = 1;
}
