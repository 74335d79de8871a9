"""Pictures compared pixel by pixel."""
from PIL import Image, ImageChops


def compare(a_path, b_path, tolerance):
    """How many pixels of two same-sized pictures differ by more than `tolerance` in any channel, and the
    number of pixels; a size mismatch counts every pixel."""
    a = Image.open(a_path).convert("RGB")
    b = Image.open(b_path).convert("RGB")
    total = a.width * a.height
    if a.size != b.size:
        return total, total
    difference = ImageChops.difference(a, b)
    # The largest channel difference of each pixel, then the pixels above the tolerance.
    largest = ImageChops.lighter(ImageChops.lighter(*difference.split()[:2]), difference.split()[2])
    return sum(largest.point(lambda v: 255 if v > tolerance else 0).histogram()[255:]), total
