#!/usr/bin/env python3
"""The real shell in a real X window, against the real stand-in process, driven by mouse and keyboard.

usage: window_test.py BIN_FOLDER [--shots FOLDER]

From a first start it chooses an avatar, closes the news with the Escape key, opens Tiến lên and sits at a table,
each by a real click, then opens the chat and types into it at once; it checks that every step reached the server.
"""
import argparse
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

WIDTH, HEIGHT = 960, 640


class Failure(Exception):
    pass


def start_display():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                              pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as lines:
        number = lines.readline().strip()
    if not number:
        raise Failure("Xvfb did not start")
    return server, ":" + number


class Requests:
    """The request ids that the stand-in reports, as they come."""

    def __init__(self, stream):
        self.seen = queue.Queue()
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            if line.startswith("stand-in: request "):
                self.seen.put(int(line.split()[-1]))

    def expect(self, request, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            try:
                if self.seen.get(timeout=0.2) == request:
                    return
            except queue.Empty:
                pass
        raise Failure(f"the server never got request {request}")

    def drain(self):
        while not self.seen.empty():
            self.seen.get()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("bin", help="the folder of pelvaro and pelvaro-standin")
    parser.add_argument("--shots", help="save a screenshot of each step there")
    args = parser.parse_args()
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"window test: {tool} is missing; scripts/setup installs it", file=sys.stderr)
            return 1

    processes = []
    data = tempfile.mkdtemp(prefix="pelvaro-window-")
    try:
        display, name = start_display()
        processes.append(display)
        env = dict(os.environ, DISPLAY=name, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)

        standin = subprocess.Popen([os.path.join(args.bin, "pelvaro-standin"), "--trace", "--seed", "7"],
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        processes.append(standin)
        addresses = standin.stdout.readline().split()
        if not addresses:
            raise Failure("the stand-in did not start")
        requests = Requests(standin.stderr)

        client = subprocess.Popen([os.path.join(args.bin, "pelvaro"), *addresses, "--practice", "--data-dir",
                                   os.path.join(data, "client"), "--size", f"{WIDTH}x{HEIGHT}"], env=env)
        processes.append(client)

        def xdo(*words):
            return subprocess.run(["xdotool", *words], env=env, check=True, capture_output=True, text=True).stdout

        window = xdo("search", "--sync", "--onlyvisible", "--pid", str(client.pid)).split()[0]
        # With no window manager the keyboard follows the pointer, which stays over the window.
        xdo("mousemove", "--window", window, str(WIDTH // 2), str(HEIGHT // 2))

        def shot(step):
            if args.shots:
                os.makedirs(args.shots, exist_ok=True)
                subprocess.run(["import", "-window", window, os.path.join(args.shots, step + ".png")], env=env)

        def click(x, y):
            requests.drain()
            xdo("mousemove", "--window", window, str(x), str(y))
            time.sleep(0.1)
            xdo("click", "1")

        requests.expect(125, 30)  # a first start registers and lands on the avatar chooser
        time.sleep(1)
        shot("1-avatars")
        click(120, 175)
        requests.expect(-5)
        time.sleep(2)
        shot("2-news")
        xdo("key", "Escape")  # closes the news dialog
        time.sleep(1)
        shot("3-main")
        click(114, 199)  # Tiến lên
        requests.expect(69)
        time.sleep(2)
        shot("4-tables")
        click(360, 255)
        requests.expect(7)
        requests.expect(59)
        time.sleep(2)
        shot("5-table")
        # The chat opens with its box ready for the keys typed straight after the click; Return sends them.
        requests.drain()
        xdo("mousemove", "--window", window, str(WIDTH - int(0.26 * HEIGHT)), str(int(0.07 * HEIGHT)))
        time.sleep(0.1)
        xdo("click", "1", "type", "--delay", "15", "Xin chào")
        time.sleep(0.3)  # the typing tool puts the keyboard's map back after a letter it lacks
        xdo("key", "Return")
        requests.expect(23)
        time.sleep(1)
        shot("6-chat")
        if client.poll() is not None:
            raise Failure(f"the client ended with status {client.returncode}")
        print("window test: from a first start to a table and its chat by mouse and keyboard")
        return 0
    except (Failure, subprocess.CalledProcessError) as error:
        print(f"window test: {error}", file=sys.stderr)
        return 1
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(data, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
